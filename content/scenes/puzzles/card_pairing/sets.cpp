/*
 * Builds the scenery for the pairing puzzle and answers the places where people can stand.
 * BuildStudio lays out the room, the podium and two tiers, and derives the spots from the same
 * kTiers table that shapes the steps, so feet and floor agree. GapInFrontRow reads that table too,
 * to find a way down between the people of the front tier. BuildHolidayBackdrop is a separate
 * small set for the photo.
 */
#include "content/scenes/puzzles/card_pairing/sets.h"

namespace content::card_pairing {
namespace {

using art::Paint;
using art::Shape;

constexpr art::RoomColors kColors{0x5a3cb8, 0x3c2890, 0x4a34a8, 0x5c44c0, 0xf0508e, 0xffc84a};
constexpr Paint kBulb = 0xfff0b8;
constexpr float kTierWidth = 4.6f;

// `height` is the top of the step, where feet rest, `z` is the line on which people stand, and
// `spacing` is the distance between neighbours.
struct Tier {
    float height;
    float z;
    float spacing;
};
// The front tier must come first: GapInFrontRow takes entry 0, and BuildStudio lists the spots in
// this order.
constexpr Tier kTiers[] = {{0.38f, 0.4f, 0.8f}, {1.17f, 1.6f, 0.9f}};
// In units of the tier's spacing. With 0.8 the front row stands at -1.2, -0.4, 0.4 and 1.2.
constexpr float kSpotsInARow[] = {-1.5f, -0.5f, 0.5f, 1.5f};

void AddTier(Object& scenery, const Tier& tier) {
    // The step is 1.3 deep and centred at 0.1, so its front face lies at 0.1 - 0.65 = -0.55, and
    // the bulbs sit on that face. Fifteen of them, 0.3 apart, run from -2.1 to 2.1.
    const float front = -0.55f;
    Shape step;
    step.Block({kTierWidth, tier.height - 0.06f, 1.3f}, 0x8a38b8).FadingTo(0xd850b0).At(0, 0, 0.1f);
    step.Box({kTierWidth, 0.07f, 1.36f}, 0xe6dcff).At(0, tier.height - 0.035f, 0.1f);
    step.Ball(0.04f, kBulb).Sides(6).Glowing().At(-2.1f, tier.height - 0.18f, front).Repeat(15, {0.3f, 0, 0});
    // One disc under each spot: the first place and the count of four repeat what kSpotsInARow
    // says and have to change with it.
    step.Cylinder(0.33f, 0.008f, 0xffc84a, 0).At(-1.5f * tier.spacing, tier.height, 0);
    step.Repeat(4, {tier.spacing, 0, 0});
    art::PlaceBackdrop(scenery, "Tier", step, {.at = {0, 0, tier.z}});
}

void AddPodium(Object& scenery) {
    const float height = kSlots[0].y;
    Shape podium;
    podium.Cylinder(1.02f, 0.05f, art::paint::kGold).Sides(40).Glossy();
    // The body ends 0.01 below the slots' height, so the two coloured discs, which reach the full
    // height, show above it and carry the feet.
    podium.Cylinder(0.88f, height - 0.01f, 0xfff0f6, 0.03f).Sides(40);
    podium.Ball(0.04f, kBulb).Sides(6).Glowing().At(0.95f, 0.07f, 0).Around(20);
    podium.Cylinder(0.33f, height, 0x3fa8f8).At(kSlots[0].x, 0, 0);
    podium.Cylinder(0.33f, height, 0xff6fae).At(kSlots[1].x, 0, 0);
    art::PlaceBackdrop(scenery, "Podium", podium, {.at = {0, 0, kSlots[0].z}});
}

void AddLitHeart(const art::RoomShell& room, float x, float y, float width) {
    Shape heart;
    heart.Heart(width, 0xff5c9a).Scaled({1, 1, 0.3f}).Glowing(0.6f);
    const art::Placement place = room.OnBackWall(x, y, 0.1f);
    art::PlaceBackdrop(room.root, "Heart", heart, place);
    // The halo is shifted towards the viewer, who looks along +z, so the heart does not cover it.
    art::Halo(room.root, place.at - Vec3{0, 0, 0.3f}, 2.2f * width, 0xff70b0);
}

}  // namespace

std::vector<Ref<Object>> BuildStudio(Object& parent) {
    const art::RoomShell room =
        art::Room(parent, {.colors = kColors, .floor = PatternKind::Checker, .back = 2.4f, .front = -16});
    AddPodium(room.root);
    art::Bunting(room.root, room.OnBackWall(0, 5.3f, 0.05f), 5);
    for (const float side : {-1.0f, 1.0f}) {
        AddLitHeart(room, side * 1.42f, 4.05f, 0.6f);
        AddLitHeart(room, side * 1.1f, 5.8f, 0.4f);
        art::Balloons(room.root, {.at = {side * 1.52f, 0, -1.2f}, .scale = 0.62f}, side > 0 ? 0 : 3);
        art::Gift(room.root, {.at = {side * 1.25f, 0, -2.1f}, .facing = 25 * side, .scale = 1.7f},
                  side > 0 ? 0xff5c7a : 0x3fb8f0);
    }

    std::vector<Ref<Object>> spots;
    for (const Tier& tier : kTiers) {
        AddTier(room.root, tier);
        for (const float place : kSpotsInARow) {
            // Spots hang on the parent and not on the room. The order is front row first, each row
            // from low x to high: index 5 is the back row's second spot, at {-0.45, 1.17, 1.6}.
            spots.emplace_back(parent.Create("Spot", {place * tier.spacing, tier.height, tier.z}));
        }
    }
    return spots;
}

Vec3 GapInFrontRow(float x) {
    // With a spacing of 0.8 the gaps are at 0, 0.8 and 1.6 to either side. An x of 0.96 gives 1.2,
    // rounds to 1 and answers 0.8; an x of 3 rounds to 4, is held at 2 and answers 1.6.
    const Tier& front = kTiers[0];
    // The gaps lie halfway between the spots, and one spot's width beyond the end ones.
    const float gap = std::clamp(std::round(x / front.spacing), -2.0f, 2.0f) * front.spacing;
    return {gap, front.height, front.z};
}

void BuildHolidayBackdrop(Object& parent) {
    Shape view;
    // The sky spans 1.1 to 2.4 in height and the sea -0.2 to 1.1, so they meet at a horizon of 1.1
    // without a gap.
    view.Panel({4, 1.3f}, 0xffe08a).FadingTo(0x58c0f8).Glowing().At(0, 1.75f, 0);
    view.Panel({4, 1.3f}, 0x50e0d8).FadingTo(0x2f90e0).Glowing().At(0, 0.45f, 0);
    // Turned by 180 to face the camera at -z. This also mirrors x for the decals, so the palm at
    // 0.85 appears at -0.85 in the parent's space, and their z of 0.02 brings them in front of the
    // panels.
    Object& backdrop = art::PlaceBackdrop(parent, "Backdrop", view, {.at = {0, 0, 1}, .facing = 180});
    art::Decal(backdrop, "🌴", 0.95f, {.at = {0.85f, 1.5f, 0.02f}});
    art::Decal(backdrop, "⛵", 0.36f, {.at = {-0.85f, 1.23f, 0.02f}});
}

}  // namespace content::card_pairing
