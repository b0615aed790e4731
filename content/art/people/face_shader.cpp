/*
 * Paints a face over the skin of a head and passes the shader the numbers it needs. FaceMaterial
 * sets what belongs to the person and ShowExpression what changes with the mood, both through
 * uniform names that must match the shader's. Paint works in layers, complexion, eyes with tears,
 * brows, then mouth and tongue, so a later layer covers an earlier one. Eyes and brows are drawn
 * once, with x folded to its absolute value, while the mouth uses the unfolded point. OpenEye
 * assigns `faceUnlit` and later layers only raise it, so the eyes must come before the mouth; the
 * result becomes the emission.
 */
#include "content/art/people/face_shader.h"

#include "content/art/people/person_meshes.h"
#include "engine/render/surface_shaders.h"

namespace art {
namespace {

// Points are in head space, seen from the front. Shapes are signed distances, negative inside.
constexpr engine::SurfaceShader kFaceShader{"face", R"glsl(
uniform vec4 faceMood;    // smile, angry, surprised, sad
uniform vec4 faceAction;  // kiss, blink, open, tears
uniform vec4 faceGaze;    // x, y, tongue
uniform vec4 faceIris;    // colour, 1 for a woman
uniform vec4 faceHair;    // colour, beard

#define SMILE faceMood.x
#define ANGRY faceMood.y
#define SURPRISED faceMood.z
#define SAD faceMood.w
#define KISS faceAction.x
#define BLINK faceAction.y
#define OPEN faceAction.z
#define TEARS faceAction.w
#define TONGUE faceGaze.z
#define WOMAN faceIris.a
#define BEARD faceHair.a

const vec3 kInk = vec3(.17, .08, .11);
const vec3 kTongue = vec3(.98, .42, .47);

float facePixel;  // The size of a pixel, for smooth edges.
float faceUnlit;  // How far the pixel ignores the light: eyes and teeth stay bright.

float Inside(float shape) { return clamp(.5 - shape / facePixel, 0., 1.); }

// smoothstep is undefined when its edges are reversed.
float Falling(float one, float zero, float value) { return 1. - smoothstep(one, zero, value); }

float Ellipse(vec2 point, vec2 radii) {
    float reach = length(point / radii);
    return (reach - 1.) * max(reach, 1e-4) / max(length(point / (radii * radii)), 1e-2);
}

float Overlap(float a, float b, float rounding) {
    float near = max(rounding - abs(a - b), 0.) / rounding;
    return max(a, b) + near * near * rounding * .25;
}

float Stroke(vec2 point, vec2 from, vec2 to, float fromWidth, float toWidth) {
    vec2 axis = to - from;
    float t = clamp(dot(point - from, axis) / dot(axis, axis), 0., 1.);
    return length(point - from - axis * t) - mix(fromWidth, toWidth, t);
}

vec3 Complexion(vec3 skin, vec2 folded) {
    float blush = .22 + .33 * WOMAN + .4 * KISS + .3 * ANGRY;
    float cheek = Falling(.005, .045, length((folded - vec2(.088, -.07)) * vec2(1, 1.35)));
    vec3 color = mix(skin, skin * vec3(1.03, .66, .68), blush * cheek);
    color = mix(color, skin * vec3(1., .76, .72), .55 * Falling(.006, .026, length(folded - vec2(0, -.06))));
    float jaw = folded.y + .082 - .075 * smoothstep(.06, .15, folded.x) + .012 * smoothstep(0., .06, folded.x);
    float beard = Overlap(jaw, -Ellipse(folded - vec2(0, -.117), vec2(.056, .025 + .012 * OPEN)), .01);
    return mix(color, faceHair.rgb * 1.1, BEARD * Inside(beard));
}

// `lids` holds the upper lid's height and slant, and the lower lid's height.
float EyeOpening(vec2 point, vec2 radii, vec3 lids) {
    vec2 unit = point / radii;
    float upperLid = (unit.y - lids.x + .3 * unit.x * unit.x - lids.y * unit.x) * radii.y * .9;
    float lowerLid = (lids.z - .12 * unit.x * unit.x * SMILE + .1 * unit.x - unit.y) * radii.y;
    return Overlap(Overlap(Ellipse(point, radii), upperLid, .004), lowerLid, .006);
}

vec3 Eyeball(vec2 fromPupil, float lidShadow) {
    float radius = mix(.023, .027, WOMAN) * (1. - .15 * SURPRISED);
    float reach = length(fromPupil);
    vec3 color = faceIris.rgb * mix(1.35, .55, smoothstep(-.9, .6, fromPupil.y / radius));
    color = mix(color, faceIris.rgb * .3, smoothstep(.78, .98, reach / radius));
    color = mix(color, kInk * .5, Inside(reach - radius * .56));
    color = mix(vec3(1), color, Inside(reach - radius)) * mix(vec3(1), vec3(.72, .72, .84), lidShadow);
    float glint = Inside(length(fromPupil - vec2(.36, .36) * radius) - radius * .27);
    float smallGlint = Inside(length(fromPupil + vec2(.4, .42) * radius) - radius * .13);
    return mix(color, vec3(1.1), max(glint, .7 * smallGlint));
}

vec3 OpenEye(vec3 color, vec3 skin, vec2 point, vec2 radii, float side) {
    vec3 lids = vec3(mix(.8 + .55 * SURPRISED - .5 * ANGRY - .25 * SAD - .45 * KISS, -.55, BLINK),
                     .42 * ANGRY - .3 * SAD + .04 * WOMAN, -.88 + .2 * SMILE + .15 * ANGRY - .3 * SURPRISED);
    float opening = EyeOpening(point, radii, lids);
    float lashes = EyeOpening(point - vec2(.0012 + .0018 * WOMAN, .0035 + .003 * WOMAN), radii + .0008, lids);
    float wingHeight = min(lids.x - .3 + lids.y, .62) * radii.y * .72;
    float wing = Stroke(point, vec2(radii.x * .8, wingHeight + .002), vec2(radii.x + .014, wingHeight + .013), .0058, .0008);
    color = mix(color, skin * .72, .7 * Inside(opening - .0013));
    color = mix(color, kInk, max(Inside(lashes), WOMAN * Inside(wing)));
    float lidShadow = smoothstep(-.011, 0., EyeOpening(point + vec2(0, .003), radii, lids)) * smoothstep(-.015, .01, point.y);
    faceUnlit = Inside(opening);
    return mix(color, Eyeball(vec2((point.x + .004) * side, point.y) - faceGaze.xy * .011, lidShadow), faceUnlit);
}

vec3 ClosedEye(vec3 color, vec2 point, vec2 radii) {
    float across = clamp(point.x / radii.x, -.95, .95);
    float arch = mix(-.011, .017, smoothstep(.65, .9, SMILE)) + .019 * SAD;
    float lidHeight = -.008 + arch * (1. - across * across) - .006 * SAD * across;
    float lid = length(vec2(point.x - across * radii.x, (point.y - lidHeight) * .88)) - .0052 + .002 * across * across;
    float wing = Stroke(point, vec2(radii.x * .9, -.007 - .005 * SAD + arch * .15), vec2(radii.x + .013, -.001 - .005 * SAD), .004, .001);
    return mix(color, kInk, max(Inside(lid), WOMAN * Inside(wing)));
}

vec3 Tears(vec3 color, vec2 fromEye) {
    float across = fromEye.x - .014 - .003 * sin(clamp((-fromEye.y - .012) / .1, 0., 1.) * 8.);
    float stream = Inside(Stroke(vec2(across, fromEye.y), vec2(0, -.019), vec2(0, -.02 - .078 * TEARS), .007, .012));
    stream *= smoothstep(0., .3, TEARS);
    faceUnlit = max(faceUnlit, stream);
    return mix(color, mix(vec3(.42, .8, 1.), vec3(1), .8 * Inside(abs(across + .003) - .0016)), .92 * stream);
}

vec3 Eyes(vec3 color, vec3 skin, vec2 folded, float side) {
    vec2 point = folded - vec2(.063, -.01);
    vec2 radii = mix(vec2(.033, .035), vec2(.037, .04), WOMAN) * (1. + .1 * SURPRISED);
    float socket = Falling(-.004, .012, Ellipse(point - vec2(.002, .007), radii)) * smoothstep(-.02, .02, point.y);
    color = mix(color, skin * vec3(.86, .68, .7), (.3 + .35 * WOMAN) * socket * (1. - .6 * BLINK));
    // Half-shut eyes over a broad smile would look sleepy, so there they close sooner.
    color = BLINK < mix(.85, .5, smoothstep(.7, .9, SMILE)) ? OpenEye(color, skin, point, radii, side) : ClosedEye(color, point, radii);
    return Tears(color, point);
}

vec3 Brows(vec3 color, vec2 folded) {
    float t = clamp((folded.x - .029) / .07, 0., 1.);
    float raised = .003 * WOMAN + .016 * SURPRISED + .004 * SMILE + .006 * KISS - .005 * SAD;
    float arch = (.009 + .004 * SURPRISED - .007 * ANGRY - .012 * SAD) * (1. - (2. * t - 1.1) * (2. * t - 1.1));
    float height = .052 + raised + arch + (.003 + .021 * SAD - .033 * ANGRY) * (1. - t) - .003 * t;
    float brow = length(folded - vec2(.029 + t * .07, height)) - mix(.0098, .0074, WOMAN) * (1. - .55 * t * t);
    return mix(color, mix(faceHair.rgb * .6, kInk, .4), Inside(brow));
}

vec3 Tongue(vec3 color, vec2 fromMouth) {
    float tip = -.004 - .018 * TONGUE;
    float tongue = Inside(max(Stroke(fromMouth, vec2(0, 0), vec2(0, tip), .024, .021), fromMouth.y + .003));
    float groove = Inside(Stroke(fromMouth, vec2(0, -.006), vec2(0, tip), .0016, .0005));
    return mix(color, kTongue * (1. - .2 * groove), tongue * smoothstep(0., .25, TONGUE));
}

vec3 Mouth(vec3 color, vec3 skin, vec2 point) {
    float gape = clamp(OPEN + .8 * SURPRISED + .4 * TONGUE, 0., 1.) * (1. - KISS);
    float width = mix(.037 + .017 * SMILE + .008 * (SAD + ANGRY) - .012 * SURPRISED - .004 * WOMAN, .011, KISS);
    float curve = (.017 * SMILE - .016 * SAD - .011 * ANGRY) * (1. - KISS);
    vec2 local = point - vec2(0, -.104);
    local.y += .006 * gape * (SAD + SURPRISED + ANGRY) - curve * (min(local.x * local.x / (width * width), 1.6) - .35);
    float above = .0019 + gape * (.003 + .014 * SURPRISED + .012 * SAD + .008 * ANGRY);
    float below = .0019 + gape * (.035 - .009 * SAD - .011 * ANGRY - .005 * SURPRISED);
    float opening = max(Ellipse(local, vec2(width, local.y > 0. ? above : below)), abs(local.x) - width);
    opening = min(opening, Stroke(local, vec2(-width * .96, 0), vec2(width * .96, 0), .0025, .0025));

    float fullness = mix(WOMAN * (1. - .45 * gape), 1.9, KISS);
    float upperLip = above + .0085 * fullness * (1. - .35 * exp(-local.x * local.x * 3e4));
    float lips = Ellipse(local, vec2(width + .002 + .013 * KISS + .002 * gape, local.y > 0. ? upperLip : below + .0105 * fullness));
    vec3 bareLips = skin * mix(vec3(.9, .66, .62), vec3(.92, .46, .52), KISS);
    color = mix(color, mix(bareLips, mix(vec3(.92, .2, .33), skin * vec3(1, .4, .5), .3), WOMAN), Inside(lips));
    color += .22 * max(WOMAN, KISS) * Inside(Ellipse(local - vec2(.005, -below - .0045 * fullness), vec2(.008, .0017)));

    float tongue = Inside(Ellipse(local + vec2(0, below), vec2(width * .58, below * .45 + .001))) * step(.3, gape);
    float teeth = Inside(above - .0115 + .005 * max(SURPRISED, SAD) - local.y) * smoothstep(.08, .2, gape);
    vec3 within = mix(mix(vec3(.36, .06, .12), kTongue, tongue), vec3(1), teeth * Inside(opening + .0012));
    faceUnlit = max(faceUnlit, Inside(opening) * .7);
    return Tongue(mix(color, within, Inside(opening)), local + vec2(0, below * .4));
}

void Paint(inout Surface surface) {
    vec3 point = (surface.position - vec3(0, 1.612, .012)) / 1.06;
    facePixel = max(length(fwidth(point.xy)) * .75, 1e-4);
    faceUnlit = 0.;
    surface.shadow = .45;
    if (point.z < .015) return;

    vec2 folded = vec2(abs(point.x), point.y);
    vec3 skin = surface.color.rgb;
    vec3 color = Eyes(Complexion(skin, folded), skin, folded, sign(point.x));
    surface.color.rgb = Mouth(Brows(color, folded), skin, point.xy);
    surface.emission = faceUnlit * .7;
}
)glsl"};
// So that start-up can compile it before a level needs it.
const engine::SurfaceShaderName kFaceShaderName(kFaceShader);

}  // namespace

// Fills in only `faceIris` and `faceHair`. The other three vectors hold the expression and come
// from ShowExpression, so a new head needs that call too; Face makes it in Refresh for each head
// it holds.
engine::Material FaceMaterial(const Look& look) {
    engine::Material material = PersonMaterial(look);
    // The material keeps a pointer, which stays valid in copies because the shader is a constant
    // that lives as long as the program. Paint reads the skin from the surface colour it is
    // handed. Where the point lies behind z = .015 in head space it returns early, so the back of
    // the head keeps that colour and gets no features. The pixel size is measured before that
    // return, because GLSL derivatives are undefined once pixels have taken different branches.
    material.surface = &kFaceShader;
    // The fourth number is 1 or 0 and serves as a blend factor all over the shader. At 1 the iris
    // radius is .027 instead of .023, the eye is .037 by .04 instead of .033 by .035, the lashes
    // are heavier and end in a wing, the brows are thinner and the lips are coloured. Iris colour
    // is not used flat: it is brightened to 1.35 times at the bottom and darkened to .55 towards
    // the top, with a darker rim.
    material.SetVector("faceIris",
                       {look.eyeColor.r, look.eyeColor.g, look.eyeColor.b, look.figure == Figure::Woman});
    // The fourth number is the beard's opacity: 0 leaves the skin as it is, and .5 lets half of it
    // through. The beard leaves an oval free around the mouth, whose half-height grows from .025
    // to .037 as the mouth opens, so it makes way for the jaw. The brows use this colour too,
    // darkened to .6 and mixed with ink, so they follow the hair even without a beard.
    material.SetVector("faceHair", {look.hairColor.r, look.hairColor.g, look.hairColor.b, look.beard});
    return material;
}

// Expects clamped weights, as Face::Shown returns them, because GLSL's `mix` runs past its ends. A
// kiss of 1.5 on an otherwise neutral man's face would make the mouth's half-width .037 - .026 *
// 1.5 = -.002.
void ShowExpression(engine::Material& face, const engine::Expression& expression) {
    // The order must match the shader's SMILE, ANGRY, SURPRISED and SAD. Each mood moves several
    // features at once. A full smile widens the mouth's half-width by .017 and lifts its corners.
    // Anger pulls the inner ends of the brows down and sadness pushes them up, through a slope
    // term that fades to nothing at the outer ends: at full anger it is .003 - .033 = -.03 at the
    // inner end. Surprise raises the brows, enlarges the eyes by a tenth and opens the mouth.
    face.SetVector("faceMood", {expression.smile, expression.angry, expression.surprised, expression.sad});
    // A blink of .6 brings a neutral upper lid from .8 down to -.01 of the eye's half-height.
    // ClosedEye takes over at .85, or at .5 under a broad smile. The mouth's gape adds .8 of the
    // surprise and .4 of the tongue to `open`, stops at 1 and is then scaled by `1 - kiss`, so a
    // full kiss shuts the mouth whatever else is asked. Tears lengthen with their weight and reach
    // full strength at .3.
    face.SetVector("faceAction", {expression.kiss, expression.blink, expression.open, expression.tears});
    // A gaze of 1 moves the pupil by .011 in head space. The shader undoes the folding of x for
    // the eyeball, so both eyes look to the same side instead of mirroring each other. The tongue
    // fades in up to .25 and lengthens until 1. The shader doesn't read the last number.
    face.SetVector("faceGaze", {expression.gazeX, expression.gazeY, expression.tongue, 0});
}

}  // namespace art
