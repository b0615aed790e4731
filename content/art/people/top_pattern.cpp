/*
 * Turns one kind of top into meshes on a mannequin by sculpting distance fields, which are
 * negative inside a shape. Cloth swells the body's own field, and Openings masks it off at the
 * neck, hem and sleeves. Overlays, patches and bands sculpt the cloth's field again a little
 * further out, so their lifts decide which piece covers which. Skin is sculpted apart from the
 * cloth and runs a short way under it. Each finished mesh goes to the mannequin through Put, with
 * a fabric and the joints it follows.
 */
#include "content/art/people/top_pattern.h"

namespace art {
namespace {

using namespace distance;

constexpr float kClothThickness = .011f;
constexpr float kWrist = .47f;

// Measured along the arm from the shoulder, on the scale of AlongArm. A top without a case gets
// sleeves to the wrist.
float SleeveLength(Top top) {
    switch (top) {
        case Top::Tank: return .03f;
        case Top::Bodice: return .085f;
        case Top::Tee:
        case Top::StripedTee:
        case Top::Polo: return .15f;
        case Top::Blouse: return .33f;
        default: return kWrist;
    }
}

// Women wear their tops tucked in.
float HemHeight(Top top, bool isWoman) {
    if (isWoman) return 1.03f;
    return top == Top::Suit || top == Top::Tuxedo ? .85f : .905f;
}

}  // namespace

// The pattern keeps references, so the mannequin must outlive it. `hemHeight` reads the member
// `body`, which must stay declared before it.
TopPattern::TopPattern(Mannequin& mannequin, Top top)
    : mannequin(mannequin),
      body(mannequin.body),
      top(top),
      sleeveLength(SleeveLength(top)),
      hemHeight(HemHeight(top, body.isWoman)) {}

float TopPattern::Cloth(Vec3 point) const {
    float cloth = body.TorsoAndArms(point) - (top == Top::Tank ? .007f : kClothThickness);
    // Men's cloth hangs looser towards the hem: the extra grows to .012 between heights 1.1 and
    // .92, and fades out from .22 to .26 sideways, so that the arms keep their fit.
    if (!body.isWoman) cloth -= .012f * Ramp(1.1f, .92f, point.y) * Ramp(.26f, .22f, std::abs(point.x));
    if (top != Top::Bodice) return cloth;
    // Folding the point lets one ball of radius .066 near the shoulder serve both arms.
    const float puffSleeve = glm::distance(Folded(point), body.OnArm(.036f) + Vec3(0, .006f, 0)) - .066f;
    return Union(cloth, puffSleeve, .012f);
}

float TopPattern::Neckline(Vec3 point) const {
    // Relies on the order of the enumerators in Top: Blouse and those after it get the deeper
    // neck. It reaches down to 1.42 - .1 = 1.32, the other one to 1.43 - .07 = 1.36.
    if (top >= Top::Blouse) return Ellipsoid(point, {0, 1.42f, .035f}, {.088f, .1f, .125f});
    return Ellipsoid(point, {0, 1.43f, .005f},
                     body.isWoman ? Vec3(.066f, .07f, .088f) : Vec3(.075f, .07f, .095f));
}

Vec3 TopPattern::OnChest(float x, float y) const {
    return FrontOf([this](Vec3 point) { return Cloth(point); }, x, y);
}

float TopPattern::Slack() const {
    return mannequin.IsDetailed() ? 0 : .005f;
}

float TopPattern::Armholes(Vec3 point) const {
    const Vec3 shoulder = body.OnArm(0);
    // With the depth set to zero, the shape cuts straight through from front to back.
    return Limb(Folded({point.x, point.y, 0}), shoulder + Vec3(.06f, .06f, 0),
                shoulder + Vec3(.05f, -.035f, 0), .078f, .078f);
}

float TopPattern::Openings(Vec3 point) const {
    // The sleeve's end cuts points nearer the arm, and the hem cuts the rest; otherwise the hem's
    // height would cut off hanging arms too. With a .15 sleeve, a point .2 along the arm gives .05
    // and goes, while one at .1 gives -.05 and stays.
    const bool onArm = body.Arm(point) < body.Torso(point);
    const float ends =
        std::max(onArm ? body.AlongArm(point) - sleeveLength : hemHeight - point.y, -Neckline(point));
    return top == Top::Tank ? std::max(ends, -Armholes(point)) : ends;
}

Vec3 TopPattern::BentAtJoints(Vec3 point) const {
    const float along = body.AlongArm(point);
    // The push forwards is zero at both ends of the range and peaks at .05 halfway, .26 along the
    // arm. The next one, at the shoulder, spares the middle of the chest.
    point.z += .05f * std::sin(kHalfTurn * Ramp(.16f, .36f, along));
    if (std::abs(point.x) > .1f) point.z += .04f * std::sin(kHalfTurn * Ramp(-.08f, .12f, along));
    return point;
}

void TopPattern::SewCloth() {
    const float reach = body.OnArm(sleeveLength).x + .1f;
    mannequin.Put(mannequin.Sculpt({.shape = [this](Vec3 point) { return Cloth(point); },
                                    .mask = [this](Vec3 point) { return Openings(point); },
                                    .low = {-reach, .78f, -.17f},
                                    .high = {reach, 1.46f, .19f},
                                    .cell = .014f,
                                    .triangles = sleeveLength > .3f ? 1600 : 1200,
                                    .hem = .018f,
                                    .bent = [this](Vec3 point) { return BentAtJoints(point); }}),
                  fabric::kTop, Follows::UpperBody);
}

void TopPattern::AddBareSkin() {
    const auto bent = [this](Vec3 point) { return BentAtJoints(point); };
    // Bare shoulders are one piece down to the wrists, where bracelets hide the join with the hands.
    const bool bareShoulders = top == Top::Tank;
    const auto shown = [&](Vec3 point) {
        // Widening the neck opening by .025 carries the skin on under the cloth, so that no gap
        // shows at the edge.
        float opening = std::min(Neckline(point) - .025f, body.Neck(point) - .01f);
        if (bareShoulders) opening = std::min({opening, Armholes(point) - .025f, body.Arm(point) - .012f});
        return std::max({opening, point.y - 1.5f, body.AlongArm(point) - kWrist});
    };
    const float reach = bareShoulders ? .6f : .15f;
    mannequin.Put(mannequin.Sculpt({.shape = [this](Vec3 point) { return body.UpperBody(point); },
                                    .mask = shown,
                                    .low = {-reach, bareShoulders ? .9f : 1.26f, -.14f},
                                    .high = {reach, 1.53f, .18f},
                                    .cell = .012f,
                                    .triangles = bareShoulders ? 1300 : 260,
                                    .bent = bent}),
                  fabric::kSkin, Follows::UpperBody);

    // The arm starts .035 inside the sleeve: at .115 for a .15 one. With bare shoulders it starts
    // at .47 + .02 - .035 = .455, which overlaps the shoulder piece ending at .47.
    const float bareFrom = (bareShoulders ? kWrist + .02f : sleeveLength) - .035f;
    const auto armAndHand = [this](Vec3 point) { return Union(body.Arm(point), body.Hand(point), .016f); };
    const Vec3 start = body.OnArm(bareFrom);
    mannequin.Put(geometry::BothSides(
                      mannequin.Sculpt({.shape = armAndHand,
                                        .mask = [&](Vec3 point) { return bareFrom - body.AlongArm(point); },
                                        .low = {start.x - .06f, .82f, -.08f},
                                        .high = {.78f, start.y + .07f, .11f},
                                        .cell = .007f,
                                        .triangles = bareFrom > .4f ? 520 : 800,
                                        .bent = bent})),
                  fabric::kSkin, Follows::UpperBody);
    if (bareShoulders) Cuffs(kWrist - .022f, kWrist + .002f, .005f, fabric::kGold);
}

void TopPattern::Overlay(const Field& mask, Vec2 heights, float lift, Fabric fabric, int triangles) {
    mannequin.Put(mannequin.Sculpt({.shape = [&](Vec3 point) { return Cloth(point) - lift - Slack(); },
                                    .mask = mask,
                                    .low = {-.21f, heights.x, -.17f},
                                    .high = {.21f, heights.y, .19f},
                                    .cell = .009f,
                                    .triangles = triangles,
                                    .hem = lift + .003f}),
                  fabric, Follows::UpperBody);
}

engine::MeshData TopPattern::SculptPatch(const std::vector<Vec2>& outline, float lift) const {
    // The box grows from inverted limits, so the outline needs at least one corner.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& corner : outline) {
        low = glm::min(low, corner - .015f);
        high = glm::max(high, corner + .015f);
    }
    const auto mask = [&](Vec3 point) {
        // An outline has no depth, so the last term keeps the patch to the front half; without it
        // the back would get one too. At the neck the patch may reach `lift` into the opening.
        return std::max({Polygon(Vec2(point), outline), -Neckline(point) - lift, .005f - point.z});
    };
    return mannequin.Sculpt({.shape = [&](Vec3 point) { return Cloth(point) - lift - Slack(); },
                             .mask = mask,
                             .low = {low, -.01f},
                             .high = {high, .19f},
                             .cell = .006f,
                             .triangles = 16 + static_cast<int>((high.y - low.y) * 220),
                             .hem = lift + .003f});
}

void TopPattern::Patch(const std::vector<Vec2>& outline, float lift, Fabric fabric) {
    mannequin.Put(SculptPatch(outline, lift), fabric, Follows::UpperBody);
}

void TopPattern::Patches(const std::vector<Vec2>& outline, float lift, Fabric fabric) {
    mannequin.Put(geometry::BothSides(SculptPatch(outline, lift)), fabric, Follows::UpperBody);
}

void TopPattern::Band(float height, float width, float lift, Fabric fabric) {
    const auto mask = [&](Vec3 point) {
        // The second term keeps the band off the arms.
        return std::max(std::abs(point.y - height) - width / 2, body.Torso(point) - .045f);
    };
    Overlay(mask, {height - width, height + width}, lift, fabric, 110);
}

// The lift counts from the bare arm, not from the cloth, so a cuff needs more than the cloth's
// .011 to show over a sleeve. The box reaches only .11 from the arm at `from`, so `to` must lie
// close by.
void TopPattern::Cuffs(float from, float to, float lift, Fabric fabric) {
    const auto mask = [&](Vec3 point) { return Between(body.AlongArm(point), from, to); };
    mannequin.Put(
        geometry::BothSides(mannequin.Sculpt({.shape = [&](Vec3 point) { return body.Arm(point) - lift; },
                                              .mask = mask,
                                              .low = body.OnArm(from) - .11f,
                                              .high = body.OnArm(from) + .11f,
                                              .cell = .01f,
                                              .triangles = 56,
                                              .hem = lift + .004f})),
        fabric, Follows::UpperBody);
}

void TopPattern::Buttons(std::initializer_list<float> heights, Fabric fabric) {
    if (!mannequin.IsDetailed()) return;
    const engine::MeshData button = geometry::Ellipsoid({.01f, .01f, .009f}, 8);
    for (const float height : heights) {
        mannequin.Put(geometry::Posed(button, geometry::Pose(OnChest(0, height))), fabric,
                      Follows::UpperBody);
    }
}

}  // namespace art
