/*
 * Holds GLSL that macros such as SKINNED, SHADOW_TAPS and LIGHT_EACH_PIXEL cut to size, so that
 * one set of pieces yields many programs. The vertex stage poses a corner, moves it to world space
 * and either lights it there or passes on its normal, eye direction and finish for the fragment
 * stage to light. `LightSurface` is called from both stages, so it can use nothing that belongs to
 * one of them. Varyings are declared, written and read under matching conditions, which must
 * change together. GLSL wants a function declared before its call, so the helper pieces go ahead
 * of the main functions.
 */
#pragma once

#include <string_view>

// The pieces from which `MeshShaders` puts a program together. Names start with u_, a_ and v_ so as not to
// meet those of a surface shader.
namespace engine::gl::glsl {

// Tinted wrap lighting with a rim and a little gloss.
constexpr std::string_view kLighting = R"(
uniform vec3 u_toSun, u_sunColor, u_ambientAbove, u_ambientBelow, u_cameraRight;

// finish is occlusion, gloss and emission; sunshine is 0 in a cast shadow.
vec3 LightSurface(vec3 albedo, vec3 normal, vec3 toEye, vec3 finish, float sunshine) {
    float facing = max(dot(normal, toEye), 0.0);
    float lit = smoothstep(-0.35, 0.95, dot(normal, u_toSun)) * mix(0.12, 1.0, sunshine);
    vec3 ambient = mix(u_ambientBelow, u_ambientAbove, normal.y * 0.5 + 0.5) + 0.1 * facing;
    vec3 color = albedo * (ambient + u_sunColor * lit) * mix(vec3(0.64, 0.46, 0.5), vec3(1.0), finish.x);

    // Shade deepens a colour instead of greying it.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    color *= mix(vec3(1.0), hue, 0.3 * (1.0 - lit));

    // A wholly matt surface has no rim, which would bleach a floor seen from low down.
    float edge = (1.0 - facing) * step(0.01, finish.y);
    float rimSide = smoothstep(-0.5, 0.7, dot(normal, u_cameraRight) * 0.7 + normal.y * 0.6);
    color += edge * edge * edge * (albedo * 0.25 + 0.15) * finish.x * rimSide;

    float shine = max(dot(normal, normalize(u_toSun + toEye)), 0.0);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    float highlight = finish.y * (shine * shine * 0.55 + shine * 0.2) * mix(0.3, 1.0, sunshine);
    color += highlight * (albedo * 0.6 + 0.45) * finish.x;
    return mix(color, albedo, finish.z);
}
)";

// VARYING is `out` in the vertex shader and `in` in the fragment shader.
constexpr std::string_view kVaryings = R"(
VARYING vec4 v_color;
#if LIGHT_EACH_PIXEL
VARYING vec3 v_normal, v_toEye, v_finish;
#elif SHADOW_TAPS > 0
VARYING vec3 v_shadedColor;
#endif
#if SHADOW_TAPS > 0
VARYING vec3 v_shadowPoint;
#endif
#if TEXTURED || SURFACE
VARYING vec2 v_uv;
#endif
#if SURFACE
VARYING vec3 v_meshPosition;
#endif
#if PATTERN
VARYING vec2 v_patternPoint;
flat VARYING vec3 v_patternTint;
#endif
)";

// A bone is a dual quaternion in two vectors and, when bones are scaled, a scaling about its joint.
constexpr std::string_view kSkinning = R"(
layout(location = 5) in vec4 a_joints;
layout(location = 6) in vec4 a_weights;
uniform vec4 u_boneReal[MAX_BONES], u_boneDual[MAX_BONES];
#if SCALED_BONES
uniform vec4 u_boneScaling[MAX_BONES];
#endif

vec3 Rotate(vec4 q, vec3 v) { return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v); }

void Skin(inout vec3 position, inout vec3 normal) {
    ivec4 joints = ivec4(a_joints);
#if SCALED_BONES
    vec4 scaling = mat4(u_boneScaling[joints.x], u_boneScaling[joints.y], u_boneScaling[joints.z],
                        u_boneScaling[joints.w]) * (a_weights / dot(a_weights, vec4(1.0)));
    position = position * scaling.w + scaling.xyz;
#endif
    mat4 reals = mat4(u_boneReal[joints.x], u_boneReal[joints.y], u_boneReal[joints.z], u_boneReal[joints.w]);
    mat4 duals = mat4(u_boneDual[joints.x], u_boneDual[joints.y], u_boneDual[joints.z], u_boneDual[joints.w]);
    vec4 weights = a_weights * (step(0.0, reals[0] * reals) * 2.0 - 1.0);
    vec4 real = reals * weights;
    float normalise = inversesqrt(max(dot(real, real), 1e-8));
    real *= normalise;
    vec4 dual = duals * weights * normalise;
    position = Rotate(real, position) + 2.0 * (real.w * dual.xyz - dual.w * real.xyz + cross(real.xyz, dual.xyz));
    normal = Rotate(real, normal);
}
)";

// Takes a corner to the shadow map's clip space and passes on no varyings, since depth is all that
// is wanted. `u_viewProjection` is the shadow map's matrix here, set by `MeshPass::DrawCasters`,
// not the camera's. The order matters: bones pose the corner in mesh space, `u_model` puts it in
// the world and the projection comes last. `Skin` also wants a normal, so it gets a zero one whose
// result is dropped. Sharing `Skin` with `kVertex` keeps a shadow in step with the pose of its
// caster.
constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model, u_viewProjection;

void main() {
    vec3 position = a_position, normal = vec3(0.0);
#if SKINNED
    Skin(position, normal);
#endif
    gl_Position = u_viewProjection * (u_model * vec4(position, 1.0));
}
)";

// A palette slot arrives as a fraction: slot 3 is 3/255, and times 255 plus a half gives 3.5, cut
// to 3. `u_unlit` raises emission to 1, at which `LightSurface` returns the plain colour. The
// shadow point is pushed along the normal to keep a surface from shading itself. The pattern's
// tint is a ratio, since the fragment stage multiplies by it: pattern 0.25 over colour 0.5 gives
// 0.5, and 0.5 * 0.5 is 0.25 again; the floor of 0.02 avoids dividing by zero. Without per-pixel
// light, sunlit and shaded colours are both computed here, to be mixed later.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_finish;
uniform mat4 u_model, u_viewProjection, u_worldToShadow;
uniform mat3 u_normalMatrix;
uniform vec4 u_color, u_palette[PALETTE_SLOTS], u_pattern;
uniform vec3 u_eye;
uniform vec2 u_tiling;
uniform float u_unlit, u_shadowOffset;

void main() {
    vec3 position = a_position, normal = a_normal;
#if SKINNED
    Skin(position, normal);
#endif
    position = (u_model * vec4(position, 1.0)).xyz;
    normal = normalize(u_normalMatrix * normal);
    gl_Position = u_viewProjection * vec4(position, 1.0);

    vec4 color = a_color * u_color;
#if PALETTE
    color *= u_palette[int(a_finish.w * 255.0 + 0.5)];
#endif
    vec3 finish = vec3(a_finish.xy, max(a_finish.z, u_unlit));
#if !SKINNED
    // A dull floor or wall is wholly matt: its far corners would spread their rim light all over it.
    vec3 lean = abs(normal);
    if (max(lean.x, max(lean.y, lean.z)) > 0.9999 && finish.y < 0.2) finish.y = 0.0;
#endif
#if SHADOW_TAPS > 0
    v_shadowPoint = (u_worldToShadow * vec4(position + normal * u_shadowOffset, 1.0)).xyz;
#endif
#if TEXTURED || SURFACE
    v_uv = a_uv * u_tiling;
#endif
#if SURFACE
    v_meshPosition = a_position;
#endif
#if PATTERN
    vec2 along = normalize(vec2(-normal.z, normal.x) + vec2(1e-6, 0.0));
    v_patternPoint = (abs(normal.y) > 0.7 ? position.xz : vec2(dot(position.xz, along), position.y)) / u_pattern.w;
    v_patternTint = u_pattern.rgb / max(color.rgb, 0.02);
    color.rgb = max(color.rgb, 0.02);
#endif

#if LIGHT_EACH_PIXEL
    v_color = color;
    v_normal = normal;
    v_toEye = u_eye - position;
    v_finish = finish;
#else
    vec3 toEye = normalize(u_eye - position);
#if TWO_SIDED
    normal = faceforward(normal, -toEye, normal);
#endif
    v_color = vec4(LightSurface(color.rgb, normal, toEye, finish, 1.0), color.a);
#if SHADOW_TAPS > 0
    v_shadedColor = LightSurface(color.rgb, normal, toEye, finish, 0.0);
#endif
#endif
}
)";

// Each pattern gives how much of its second colour covers a point, smoothed over one pixel.
constexpr std::string_view kPatterns = R"(
// From -1 to 1, changing sign at each whole number.
float PatternSquareWave(float x, float pixel) {
    return clamp((abs(fract(x * 0.5 - 0.25) - 0.5) - 0.25) * 4.0 / pixel, -1.0, 1.0) * min(1.0 / pixel, 1.0);
}
// 1 on a line through each whole number.
float PatternLine(float x, float halfWidth, float pixel) {
    float drawn = max(halfWidth, pixel * 0.5);
    return clamp((drawn - 0.5 + abs(fract(x) - 0.5)) / pixel + 0.5, 0.0, 1.0) * halfWidth / drawn;
}
float PatternNoise(vec2 cell) { return fract(dot(cell, vec2(0.618, 0.377)) + cell.x * cell.y * 0.293); }

float PatternCover(vec2 p) {
#if PATTERN == DIAMONDS
    p = vec2(p.x + p.y, p.x - p.y) * 0.70711;
#endif
    vec2 pixel = max(fwidth(p), 1e-5);
#if PATTERN == CHECKER || PATTERN == DIAMONDS
    return 0.5 + 0.5 * PatternSquareWave(p.x, pixel.x) * PatternSquareWave(p.y, pixel.y);
#elif PATTERN == STRIPES
    return 0.5 + 0.5 * PatternSquareWave(p.x, pixel.x);
#elif PATTERN == BANDS
    return 0.5 + 0.5 * PatternSquareWave(p.y, pixel.y);
#elif PATTERN == TILES
    return max(PatternLine(p.x, 0.03, pixel.x), PatternLine(p.y, 0.03, pixel.y));
#elif PATTERN == PLANKS
    float run = p.y / 5.0 + floor(p.x) * 0.37;
    float seams = max(PatternLine(p.x, 0.025, pixel.x), PatternLine(run, 0.005, pixel.y / 5.0));
    return max(seams, 0.5 * PatternNoise(floor(vec2(p.x, run))));
#elif PATTERN == BRICKS
    vec2 brick = vec2(p.x + floor(p.y * 2.0) * 0.5, p.y * 2.0);
    float mortar = max(PatternLine(brick.x, 0.03, pixel.x), PatternLine(brick.y, 0.06, pixel.y * 2.0));
    return max(mortar, 0.2 * PatternNoise(floor(brick)));
#else
    vec2 fromDot = fract(vec2(p.x + floor(p.y) * 0.5, p.y)) - 0.5;
    return clamp((0.2 - length(fromDot)) / max(pixel.x, pixel.y) + 0.5, 0.0, 1.0);
#endif
}
)";

constexpr std::string_view kSurface = R"(
struct Surface { vec3 position; vec2 uv; vec4 color; float emission; float shadow; };
)";

// Shadow taps spiral out by the golden angle, and the square root spreads them evenly over the
// disc: of 8, the first lies at 0.25 of `u_penumbra` and the last at 0.97. Texture gradients come
// from the unwrapped uv, because `fract` jumps at each repeat and would pick a far too small
// mipmap along the seam; the factor 0.7 favours sharper ones. See-through texels are divided by
// their alpha, then the output is multiplied by the final alpha. With `u_coverage` at 0 the output
// alpha is 0, so premultiplied blending adds the colour to what lies behind.
constexpr std::string_view kFragment = R"(
uniform highp sampler2DShadow u_shadowMap;
uniform sampler2D u_texture;
uniform vec4 u_textureRegion, u_fogColor;
uniform vec2 u_fogRange, u_repeat;
uniform float u_penumbra, u_patternStrength, u_coverage;
out vec4 o_color;

float SampleSunshine() {
#if SHADOW_TAPS == 0
    return 1.0;
#elif SHADOW_TAPS == 1
    return texture(u_shadowMap, v_shadowPoint);
#else
    const float goldenAngle = 2.39996;
    float sum = 0.0;
    for (int tap = 0; tap < SHADOW_TAPS; ++tap) {
        float angle = float(tap) * goldenAngle + 0.5;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(tap) + 0.5) / float(SHADOW_TAPS));
        sum += texture(u_shadowMap, v_shadowPoint + vec3(offset * u_penumbra, 0.0));
    }
    return sum / float(SHADOW_TAPS);
#endif
}

// What the pattern and the texture multiply the colour by.
vec4 SampleTint() {
    vec4 tint = vec4(1.0);
#if PATTERN
    tint.rgb = mix(tint.rgb, v_patternTint, PatternCover(v_patternPoint) * u_patternStrength);
#endif
#if TEXTURED
    vec2 uv = mix(clamp(v_uv, 0.0, 1.0), fract(v_uv), u_repeat);
    vec2 size = u_textureRegion.zw;
    vec4 texel = textureGrad(u_texture, u_textureRegion.xy + uv * size, dFdx(v_uv) * size * 0.7, dFdy(v_uv) * size * 0.7);
#if SEE_THROUGH
    tint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#else
    tint.rgb *= texel.rgb + 1.0 - texel.a;
#endif
#endif
    return tint;
}

void main() {
    float sunshine = SampleSunshine();
#if LIGHT_EACH_PIXEL
    vec4 color = v_color * SampleTint();
    vec3 finish = v_finish, normal = normalize(v_normal);
#if TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
#if SURFACE
    Surface surface = Surface(v_meshPosition, v_uv, color, finish.z, 1.0);
    Paint(surface);
    color = surface.color;
    finish.z = surface.emission;
    sunshine = mix(1.0, sunshine, surface.shadow);
#endif
    color.rgb = LightSurface(color.rgb, normal, normalize(v_toEye), finish, sunshine);
#elif SHADOW_TAPS > 0
    vec4 color = vec4(mix(v_shadedColor, v_color.rgb, sunshine), v_color.a) * SampleTint();
#else
    vec4 color = v_color * SampleTint();
#endif

#if FOG
    color.rgb = mix(color.rgb, u_fogColor.rgb, smoothstep(u_fogRange.x, u_fogRange.y, 1.0 / gl_FragCoord.w));
#endif
#if SEE_THROUGH
    o_color = vec4(color.rgb, u_coverage) * color.a;
#else
    o_color = vec4(color.rgb, 1.0);
#endif
}
)";

}  // namespace engine::gl::glsl
