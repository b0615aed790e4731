/*
 * Describes the bare body as signed distances in metres, negative inside, for garments and skin to
 * be sculpted from. The constructor takes the joints from the skeleton's rest pose, and the limbs
 * are measured along the lines between them, while torso, neck and head stand at fixed heights.
 * Tables give the thickness along each part for either figure. Limbs and skull fold the point to
 * the +x side first, so one side is modelled and both are answered for. Parts are joined by smooth
 * unions, whose last argument sets how widely they melt together.
 */
#include "content/art/people/anatomy.h"

#include "content/art/shapes/distance.h"
#include "engine/animation/skeleton.h"

namespace art {
namespace {

using namespace distance;
using Sections = std::array<Vec3, 7>;
using Radii = std::array<float, 7>;

// Half width, half depth and forward shift of the torso, every 10 cm from the hips to the shoulders.
const Sections kWomanTorso = {{{.15f, .095f, -.005f},
                               {.16f, .108f, -.008f},
                               {.13f, .09f, 0},
                               {.104f, .078f, .005f},
                               {.122f, .09f, .005f},
                               {.134f, .085f, 0},
                               {.125f, .06f, -.01f}}};
const Sections kManTorso = {{{.148f, .098f, 0},
                             {.154f, .106f, -.003f},
                             {.146f, .103f, 0},
                             {.15f, .106f, .005f},
                             {.162f, .116f, .008f},
                             {.168f, .112f, .003f},
                             {.15f, .08f, -.01f}}};
// Radii at even steps along the limb, from shoulder to wrist or from hip to ankle.
constexpr Radii kWomanArm = {.046f, .044f, .04f, .036f, .038f, .032f, .025f};
constexpr Radii kManArm = {.055f, .055f, .05f, .043f, .046f, .038f, .03f};
constexpr Radii kWomanLeg = {.083f, .079f, .065f, .051f, .054f, .042f, .029f};
constexpr Radii kManLeg = {.08f, .078f, .069f, .06f, .06f, .05f, .04f};

float WomanFace(Vec3 point, float cranium) {
    const float cheeks = Union(cranium, Ellipsoid(point, {0, -.066f, .028f}, {.112f, .102f, .108f}), .04f);
    const float chin = Union(cheeks, Ellipsoid(point, {0, -.14f, .076f}, {.036f, .031f, .036f}), .04f);
    // The nose has a much tighter blend than cheeks and chin, or it would melt into the face.
    return Union(chin, Ellipsoid(point, {0, -.057f, .147f}, {.016f, .013f, .018f}), .016f);
}

float ManFace(Vec3 point, float cranium) {
    const float cheeks = Union(cranium, Ellipsoid(point, {0, -.078f, .024f}, {.12f, .1f, .112f}), .04f);
    const float chin = Union(cheeks, Ellipsoid(point, {0, -.148f, .072f}, {.056f, .036f, .046f}), .04f);
    return Union(chin, Limb(point, {0, -.025f, .138f}, {0, -.056f, .153f}, .009f, .019f), .016f);
}

}  // namespace

Mat4 FromHeadSpace() {
    // The scale applies before the move, which makes this the inverse of ToHeadSpace: a height of
    // 0.1 becomes 1.612 + 0.106 = 1.718.
    return glm::scale(glm::translate(Mat4(1), kHeadCentre), Vec3(kHeadScale));
}

// handScale reads isWoman, which works because the class declares isWoman first. Keep that order.
Anatomy::Anatomy(Figure figure) : isWoman(figure == Figure::Woman), handScale(isWoman ? 1 : 1.16f) {
    const auto rest = [&](engine::Bone bone) { return engine::RestPosition(bone, figure); };
    shoulder = rest(engine::Bone::RightUpperArm);
    armDirection = glm::normalize(rest(engine::Bone::RightHand) - shoulder);
    hip = rest(engine::Bone::RightThigh);
    ankle = rest(engine::Bone::RightFoot);
}

float Anatomy::Torso(Vec3 point) const {
    // The table spans heights 0.8 to 1.4, so 1.1 gives 0.5, the middle of the table.
    const Vec3 section = CurveAt(isWoman ? kWomanTorso : kManTorso, (point.y - .8f) / .6f);
    // The ratio to the ellipse has no unit; the half depth turns it back into rough metres. It is
    // nearest the truth at front and back, and reads too small at the sides.
    const float trunk =
        (glm::length(Vec2(point.x / section.x, (point.z - section.z) / section.y)) - 1) * section.y * 1.1f;
    // The shoulders slope down on both sides from about 1.405 at the middle. The small term under
    // the root rounds off the ridge at x = 0, and 0.95 makes up for the slope, which would
    // otherwise overstate the distance.
    const float shoulderLine = (point.y - 1.414f + .36f * std::sqrt(point.x * point.x + .0006f)) * .95f;
    float torso = Intersection(trunk, shoulderLine, .055f);
    if (isWoman) torso = Union(torso, Ellipsoid(point, {0, 1.222f, .04f}, {.112f, .068f, .083f}), .035f);
    // Closes the trunk off below 0.79, with a wide blend that rounds the seat.
    return Intersection(torso, .79f - point.y, .08f);
}

float Anatomy::AlongArm(Vec3 point) const {
    return glm::dot(Folded(point) - shoulder, armDirection);
}

float Anatomy::Arm(Vec3 point) const {
    // Clamping rounds the ends, since a point beyond the wrist is measured from the wrist.
    const float along = std::clamp(AlongArm(point), 0.0f, kArmLength);
    return glm::distance(Folded(point), OnArm(along)) -
           CurveAt(isWoman ? kWomanArm : kManArm, along / kArmLength);
}

Vec3 Anatomy::ToHandSpace(Vec3 point) const {
    const Vec3 offset = Folded(point) - OnArm(kArmLength);
    // A quarter turn of the arm in the x-y plane: an arm along +x has its palm facing down. The
    // arm must lie close to that plane, as z is taken unturned.
    const Vec3 palmDirection(armDirection.y, -armDirection.x, 0);
    return Vec3(glm::dot(offset, armDirection), glm::dot(offset, palmDirection), offset.z) / handScale;
}

float Anatomy::Hand(Vec3 point) const {
    const Vec3 local = ToHandSpace(point);
    const float palm = Ellipsoid(local, {.046f, 0, 0}, {.052f, .021f, .041f});
    float fingers = 1;
    for (const float spread : {-1.5f, -.5f, .5f, 1.5f}) {
        // The squared term shortens the outer fingers, and the linear one favours the thumb's
        // side: the tips lie at 0.1255, 0.1395, 0.1415 and 0.1315. They also fan out, from 0.018
        // apart at the knuckles to 0.0255.
        const Vec3 tip(.142f - .006f * spread * spread + .002f * spread, .002f, spread * .0255f);
        // A plain minimum keeps the fingers apart, where a smooth union would web them.
        fingers = std::min(fingers, Limb(local, {.07f, 0, spread * .018f}, tip, .0122f, .0105f));
    }
    const float thumb = Limb(local, {.028f, .006f, .022f}, {.068f, .024f, .062f}, .017f, .0115f);
    // The hand was measured in its own scale, so the distance is scaled back to metres.
    return Union(Union(palm, fingers, .012f), thumb, .014f) * handScale;
}

float Anatomy::Leg(Vec3 point) const {
    const Vec3 axis = ankle - hip;
    const Vec3 offset = Folded(point) - hip;
    const float t = Clamp01(glm::dot(offset, axis) / glm::dot(axis, axis));
    return glm::length(offset - axis * t) - CurveAt(isWoman ? kWomanLeg : kManLeg, t);
}

float Anatomy::Neck(Vec3 point) const {
    const float radius = isWoman ? .041f : .054f;
    // Both ends are buried, one under the shoulder line and one in the skull, so the joins leave
    // no gap.
    return Limb(point, {0, 1.35f, -.012f}, {0, 1.52f, 0}, radius, radius);
}

float Anatomy::Skull(Vec3 point) const {
    const Vec3 local = Folded(ToHeadSpace(point));
    const float cranium = Ellipsoid(local, {0, 0, -.005f}, {.148f, .158f, .15f});
    // A second ellipsoid, set further forward, is cut out of the first to hollow the ear.
    const float ear = Intersection(Ellipsoid(local, {.15f, -.035f, -.002f}, {.025f, .035f, .019f}),
                                   -Ellipsoid(local, {.158f, -.034f, .017f}, {.012f, .019f, .012f}), .008f);
    return Union(isWoman ? WomanFace(local, cranium) : ManFace(local, cranium), ear, .008f) * kHeadScale;
}

float Anatomy::TorsoAndArms(Vec3 point) const {
    return Union(Torso(point), Arm(point), .028f);
}

float Anatomy::UpperBody(Vec3 point) const {
    return Union(TorsoAndArms(point), Neck(point), .03f);
}

}  // namespace art
