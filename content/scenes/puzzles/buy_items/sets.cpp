/*
 * Builds the stall and its wares from the measures shared in the header, so that the scene can put
 * bills and gift on the same spots. AddStall makes what stands still, while AddGifts returns the
 * wares as a list for the caller to switch on and move.
 */
#include "content/scenes/puzzles/buy_items/sets.h"

namespace content::stall {
namespace {

using art::Shape;
namespace paint = art::paint;

Shape Ring() {
    Shape ring;
    ring.Ring(0.1f, 0.022f, paint::kGold).Turned(90, 0, 0).At(0, 0.12f, 0).Glossy();
    ring.Cone(0.01f, 0.1f, 0.09f, 0x7fdcff).Sides(8).At(0, 0.22f, 0).Glossy(1).Glowing(0.3f);
    ring.Cone(0.1f, 0.055f, 0.045f, 0xd8f6ff).Sides(8).At(0, 0.31f, 0).Glossy(1).Glowing(0.3f);
    return ring;
}

// Parts with an x other than 0 are given once and mirrored, so ears, eyes, arms and legs stay
// symmetrical.
Shape Teddy() {
    constexpr art::Paint kFur = 0xc8783c;
    Shape bear;
    bear.Ball({0.1f, 0.12f, 0.09f}, kFur).At(0, 0.12f, 0);
    bear.Ball(0.095f, kFur).At(0, 0.3f, 0);
    bear.Ball(0.038f, kFur).At(0.075f, 0.38f, 0).MirrorX();
    bear.Ball({0.045f, 0.045f, 0.07f}, kFur).At(0.085f, 0.045f, 0.07f).MirrorX();
    bear.Ball({0.035f, 0.035f, 0.065f}, kFur).At(0.1f, 0.17f, 0.06f).MirrorX();
    bear.Ball(0.04f, paint::kCream).At(0, 0.28f, 0.075f);
    bear.Ball(0.015f, paint::kIron).At(0, 0.295f, 0.11f);
    bear.Ball(0.012f, paint::kIron).At(0.038f, 0.33f, 0.082f).MirrorX();
    bear.Heart(0.14f, 0xf5385a).At(0, 0.15f, 0.1f);
    return bear;
}

}  // namespace

// The awning's 13 stripes on a width of 2.86 are 0.22 each, the same figure as in the counter's
// plank pattern.
void AddStall(Object& parent, art::Paint stripe, art::Paint wood) {
    Object& stall = art::Scenery(parent, "Stall");
    art::Awning(stall, {.at = {0, 3.02f, 1.24f}, .facing = 180},
                {.stripe = stripe,
                 .between = paint::kCream,
                 .stripes = 13,
                 .width = 2.86f,
                 .depth = 0.94f,
                 .drop = 0.74f});
    // With a depth of 2.8 around z = -1.42, the counter ends at -0.02, which leaves z = 0 and
    // beyond to the people.
    art::PlaceBackdrop(stall, "Counter", Shape().Block({2.2f, kCounterTop, 2.8f}, wood, 0.03f),
                       {.at = {0, 0, -1.42f}}, {PatternKind::Planks, wood.Darker(0.12f), 0.22f});
    Shape fittings;
    fittings.Cylinder(0.17f, 0.07f, 0xf5385a, 0.03f).At(kShowSpot);
    fittings.Ring(0.17f, 0.015f, paint::kGold).At(kShowSpot + kUp * 0.015f).Glossy();
    fittings.Block({kTraySize.x, 0.012f, kTraySize.y}, paint::kGold, 0.006f).At(kTraySpot).Glossy();
    // Smaller than the gold plate by 0.03 on each side, which leaves a rim, and 0.004 higher, so
    // that it isn't hidden by it.
    fittings.Block({kTraySize.x - 0.06f, 0.016f, kTraySize.y - 0.06f}, 0x238c98, 0.006f).At(kTraySpot);
    fittings.Rod({0.93f, 0, 0.35f}, {0.93f, 2.3f, 0.35f}, 0.03f, paint::kCream).MirrorX();
    art::Place(stall, "Fittings", fittings);
    art::Gift(stall, {.at = {0.64f, kCounterTop, -1}, .facing = 25, .scale = 0.6f}, 0x9a6cf0);
    art::Gift(stall, {.at = {-0.64f, kCounterTop, -1}, .facing = -20, .scale = 0.6f}, 0x3fb8f0);
    // Only a tall screen shows these.
    art::Rose(stall, {.at = {-0.42f, kCounterTop + 0.03f, -2.3f}, .facing = 65, .pitch = 90});
    art::Phone(stall, {.at = {0.3f, kCounterTop + 0.01f, -2.2f}, .facing = 20, .scale = 1.3f, .pitch = -90});
}

MiniGames::ObjectList AddGifts(Object& parent) {
    MiniGames::ObjectList gifts{
        art::Place(parent, "Ring", Ring(), {.scale = 1.15f}), art::Place(parent, "Teddy", Teddy()),
        art::Handbag(parent, {.scale = 1.35f}, 0xff6fae), art::Bouquet(parent, {.scale = 1.8f})};
    // The gifts share one spot, so they would stand inside each other if they all started switched
    // on.
    for (const Ref<Object>& gift : gifts) gift->SetActive(false);
    return gifts;
}

}  // namespace content::stall
