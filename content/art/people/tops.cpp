/*
 * Dresses a mannequin's upper body: DressUpperBody cuts one TopPattern, adds the skin and the
 * cloth, and hands the pattern to the trim routine for that kind of top. The trims share helpers
 * for collars, neck bands and ribbing. Where pieces overlap, the higher lift lies on top, so a
 * change to one lift has to respect its neighbours. Heights are those of the body at rest, and
 * some differ for women, whose cloth ends higher.
 */
#include "content/art/people/garments.h"
#include "content/art/people/top_pattern.h"

namespace art {
namespace {

using namespace fabric;

void AddShirtCollar(TopPattern& pattern, Fabric fabric) {
    // At .016 above the cloth, the wings lie over the plackets, shirt fronts and lapels, which
    // have lower lifts.
    pattern.Patches({{.004f, 1.362f}, {.045f, 1.315f}, {.088f, 1.375f}, {.07f, 1.42f}, {.05f, 1.41f}}, .016f,
                    fabric);
    const Vec2 radii = pattern.body.isWoman ? Vec2(.052f, .056f) : Vec2(.062f, .066f);
    const Mat4 roundNeck = geometry::Pose({0, 1.398f, -.004f}, {20, 0, 0});
    pattern.mannequin.Put(geometry::Posed(geometry::Torus(radii, .015f, 16), roundNeck), fabric,
                          Follows::Spine);
}

void AddNeckBand(TopPattern& pattern, Fabric fabric) {
    // From .004 inside the neck opening to .016 outside it, so that the band covers the cloth's
    // cut edge.
    const auto mask = [&](Vec3 point) { return distance::Between(pattern.Neckline(point), -.004f, .016f); };
    pattern.Overlay(mask, {1.28f, 1.46f}, .005f, fabric, 110);
}

void AddRibbing(TopPattern& pattern, Fabric fabric) {
    pattern.Cuffs(.43f, .478f, .015f, fabric);
    // Straddles a man's hem: a hem at .905 gets a band from .889 to .933. A woman's hem is tucked
    // in and needs none.
    if (!pattern.body.isWoman) pattern.Band(pattern.hemHeight + .006f, .044f, .008f, fabric);
}

void AddPearls(TopPattern& pattern) {
    if (!pattern.mannequin.IsDetailed()) return;
    const auto skin = [&](Vec3 point) { return pattern.body.UpperBody(point) - .004f; };
    Shape pearls;
    // Eleven pearls, .27 radians apart on an ellipse, each moved to the front of the skin rather
    // than the cloth, as the neck is open here.
    for (float pearl = -5; pearl <= 5; ++pearl) {
        const Vec3 onString = OnCircle(pearl * .27f);
        const Vec3 at = distance::FrontOf(skin, onString.x * .06f, 1.398f - onString.z * .05f);
        pearls.Ball(.0085f, paint::kWhite).At(at).Glossy(.7f);
    }
    pattern.mannequin.Put(pearls, Follows::Spine);
}

void TrimTee(TopPattern& pattern) {
    AddNeckBand(pattern, kAccent);
    pattern.Cuffs(pattern.sleeveLength - .02f, pattern.sleeveLength + .004f, .016f, kAccent);
    if (pattern.top == Top::StripedTee) {
        const float lowest = pattern.body.isWoman ? 1.115f : 1.05f;
        for (const float height : {lowest, lowest + .06f}) pattern.Band(height, .028f, .005f, kAccent);
        return;
    }
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The circle
    // lies flat, so its z serves as the height on the chest.
    for (int corner = 0; corner < 10; ++corner) {
        const Vec3 tip = OnCircle(kFullTurn * corner / 10, corner % 2 == 0 ? .068f : .032f);
        star.emplace_back(tip.x, 1.21f + tip.z);
    }
    pattern.Patch(star, .005f, kAccent);
}

void TrimPolo(TopPattern& pattern) {
    AddShirtCollar(pattern, kAccent);
    pattern.Cuffs(pattern.sleeveLength - .02f, pattern.sleeveLength + .004f, .016f, kTopTrim);
    pattern.Patch({{-.017f, 1.22f}, {.017f, 1.22f}, {.017f, 1.37f}, {-.017f, 1.37f}}, .004f, kTopTrim);
    pattern.Buttons({1.3f, 1.25f}, kAccent);
}

void TrimSweater(TopPattern& pattern) {
    AddShirtCollar(pattern, kLinen);
    AddRibbing(pattern, kAccent);
    const float y = pattern.body.isWoman ? 1.22f : 1.19f;
    const float half = pattern.body.isWoman ? .032f : .04f;
    // A diamond is 2 halves wide and the step is 2.1, which leaves a gap of a tenth of a half:
    // .004 for men.
    for (const float x : {-2.1f * half, 0.0f, 2.1f * half}) {
        pattern.Patch({{x - half, y}, {x, y - half * 1.4f}, {x + half, y}, {x, y + half * 1.4f}}, .005f,
                      kAccent);
    }
}

void TrimHoodie(TopPattern& pattern) {
    AddRibbing(pattern, kTopTrim);
    // The pocket starts at .96, but a woman's cloth already ends at 1.03.
    if (!pattern.body.isWoman) {
        pattern.Patch(
            {{-.105f, .96f}, {.105f, .96f}, {.105f, 1.0f}, {.065f, 1.08f}, {-.065f, 1.08f}, {-.105f, 1.0f}},
            .006f, kTopTrim);
    }
    const float fit = pattern.body.isWoman ? .86f : 1;
    Shape hood;
    hood.Ring(.078f, .031f, kShaded)
        .Scaled({fit, 1, fit * 1.12f})
        .Turned(24, 0, 0)
        .At(0, 1.392f, -.008f)
        .InSlot(SlotIndex(Slot::Top));
    hood.Ball({.125f, .095f, .06f}, kShaded)
        .Turned(20, 0, 0)
        .At(0, 1.335f, -.1f * fit)
        .InSlot(SlotIndex(Slot::Top));
    const auto cord = [&](float y, float radius) {
        // The cord's points are found on the cloth and moved forwards by .005, the tube's upper
        // radius, so that it lies on the cloth and not half inside it.
        return Vec4(pattern.OnChest(.035f, y) + Vec3(0, 0, .005f), radius);
    };
    hood.Tube({cord(1.35f, .005f), cord(1.29f, .005f), cord(1.23f, .007f)}, paint::kWhite)
        .MirrorX()
        .InSlot(SlotIndex(Slot::Accent));
    pattern.mannequin.Put(hood, Follows::Spine);
}

void TrimJacket(TopPattern& pattern) {
    const float hem = pattern.body.isWoman ? 1.085f : pattern.hemHeight;
    pattern.Patch({{-.045f, hem}, {.045f, hem}, {.06f, 1.42f}, {-.06f, 1.42f}}, .005f, kAccent);
    pattern.Patches({{.04f, hem},
                     {.062f, hem},
                     {.07f, 1.24f},
                     {.118f, 1.31f},
                     {.098f, 1.405f},
                     {.066f, 1.41f},
                     {.044f, 1.26f}},
                    .012f, kTopTrim);
    pattern.Cuffs(.435f, .478f, .015f, kTopTrim);
}

void TrimSuit(TopPattern& pattern) {
    // The lifts stack the front: shirt .005, tie .011, lapels .013 and collar .016.
    pattern.Patch({{0, 1.08f}, {.085f, 1.42f}, {-.085f, 1.42f}}, .005f, kLinen);
    pattern.Patches({{.002f, 1.075f},
                     {.118f, 1.27f},
                     {.098f, 1.3f},
                     {.122f, 1.325f},
                     {.094f, 1.405f},
                     {.078f, 1.405f},
                     {.052f, 1.26f}},
                    .013f, kTopTrim);
    pattern.Patch({{.105f, 1.2f}, {.15f, 1.205f}, {.14f, 1.232f}, {.127f, 1.22f}, {.117f, 1.235f}}, .005f,
                  kAccent);
    AddShirtCollar(pattern, kLinen);
    // Thinner than the cloth, so the sleeve hides this cuff as far as .47, and the linen shows
    // from there to .492.
    pattern.Cuffs(.465f, .492f, .006f, kLinen);
    if (!pattern.body.isWoman) pattern.Buttons({1.04f, .97f}, kGold);
    if (pattern.top == Top::Suit) {
        pattern.Patch({{0, 1.1f},
                       {.027f, 1.15f},
                       {.011f, 1.315f},
                       {.02f, 1.355f},
                       {-.02f, 1.355f},
                       {-.011f, 1.315f},
                       {-.027f, 1.15f}},
                      .011f, kAccent);
        return;
    }
    Shape bowTie;
    // Moving the cone's narrow end to the origin before turning and mirroring it makes the two
    // wings meet in the middle, at the knot.
    bowTie.Cone(.024f, .007f, .05f, paint::kWhite)
        .At(0, -.05f, 0)
        .Turned(0, 0, 90)
        .Scaled({1, 1, .5f})
        .MirrorX()
        .InSlot(SlotIndex(Slot::Accent));
    bowTie.Ball(.013f, kShaded).InSlot(SlotIndex(Slot::Accent));
    pattern.mannequin.Put(bowTie, Follows::Spine,
                          geometry::Pose(pattern.OnChest(0, 1.335f) + Vec3(0, .004f, .022f), {-20, 0, 0}));
}

void TrimBlouse(TopPattern& pattern) {
    pattern.Cuffs(.3f, .338f, .017f, kAccent);
    const auto roundCollar = [&](Vec3 point) {
        // In front the collar parts in a wedge that widens downwards: half the gap is .01 at
        // height 1.34 and .03 at 1.3. Behind, -1 leaves the collar whole.
        const float frontGap = point.z > 0 ? (1.34f - point.y) * .5f + .01f - std::abs(point.x) : -1;
        return distance::Intersection(distance::Between(pattern.Neckline(point), -.002f, .034f), frontGap,
                                      .015f);
    };
    pattern.Overlay(roundCollar, {1.24f, 1.47f}, .006f, kAccent, 170);
    pattern.Buttons({1.25f, 1.19f, 1.13f}, kAccent);
}

}  // namespace

// A top without a case here still gets its skin and cloth, but no trim. The pattern is needed only
// during this call, as the mannequin receives finished meshes.
void DressUpperBody(Mannequin& mannequin, Top top) {
    TopPattern pattern(mannequin, top);
    pattern.AddBareSkin();
    pattern.SewCloth();
    switch (top) {
        case Top::Tee:
        case Top::StripedTee: TrimTee(pattern); break;
        case Top::Polo: TrimPolo(pattern); break;
        case Top::Sweater: TrimSweater(pattern); break;
        case Top::Hoodie: TrimHoodie(pattern); break;
        case Top::Jacket: TrimJacket(pattern); break;
        case Top::Suit:
        case Top::Tuxedo: TrimSuit(pattern); break;
        case Top::Blouse: TrimBlouse(pattern); break;
        case Top::Bodice:
        case Top::Tank:
            if (mannequin.body.isWoman) AddPearls(pattern);
            break;
    }
}

}  // namespace art
