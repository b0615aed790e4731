/*
 * Builds the surroundings of an escalator scene from simple shapes: storefronts, floors, railings,
 * ornaments and two onlookers. BuildMall makes the root object and its light, then passes that
 * root to helpers that place their own pieces; the shoppers alone hang from the caller's parent.
 * The helpers share measures derived from kStep and kStepCount, so a change to the steps moves the
 * storeys, the gallery, its railings and its shoppers together.
 */
#include "content/scenes/action/escalator_prank/sets.h"

#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace content::escalator_prank {
namespace {

using art::Paint;
using art::Shape;
using art::paint::Bright;
using art::paint::kCream;
using art::paint::kGold;

// 19 steps of 0.18 make a storey of 3.42, the height that OnStep gives for step 19.
constexpr float kStorey = kStep.y * kStepCount;
// Half a step short of the top: 18.5 * 0.42 = 7.77, while step 19 lies at z = 7.98, so the gallery
// begins before the flight ends and leaves no gap.
constexpr float kGalleryEdge = kStep.z * (kStepCount - 0.5f);
constexpr float kBackWall = 11;
constexpr float kHalfWidth = 4.5f;
constexpr float kStoreWidth = 3;

Shape Mannequin(Paint dress) {
    Shape mannequin;
    // The pairs are radius and height, from the hem at 0.55 to the neck at 1.52. The stand is 0.6
    // tall, so its top is hidden inside the dress.
    mannequin.Lathe({{0.32f, 0.55f}, {0.2f, 0.95f}, {0.11f, 1.15f}, {0.18f, 1.4f}, {0.04f, 1.52f}}, dress)
        .Sides(8);
    mannequin.Ball(0.12f, 0xffffff).Sides(8).At(0, 1.66f, 0);
    mannequin.Block({0.05f, 0.6f, 0.05f}, kGold, 0);
    return mannequin;
}

// The front is modelled with its base at y = 0 and its street side towards +z, so the placement
// alone fits it to a floor and a wall. The seed drives colour, dresses and ware together.
void AddStore(Object& mall, const art::Placement& placement, int seed) {
    constexpr std::string_view kWares[] = {"👠", "🍩", "💍", "🎧", "👜", "🧸", "💄", "🍦"};
    const Paint color = Bright(seed);
    Shape front;
    front.Block({kStoreWidth, kStorey, 0.1f}, color.Lighter(0.25f), 0);
    front.Block({0.22f, kStorey, 0.3f}, kCream, 0).At(kStoreWidth / 2, 0, 0).MirrorX();
    front.Box({kStoreWidth, 0.2f, 0.4f}, kCream, 0).At(0, kStorey - 0.1f, 0);
    front.Panel({2.5f, 2}, color.Lighter(0.8f))
        .FadingTo(color.Lighter(0.45f))
        .At(0, 1.25f, 0.06f)
        .Glowing(0.8f);
    // The sign's face lies at 0.1 + 0.16 / 2 = 0.18. The small decals go at 0.19, just clear of
    // it, as surfaces at the same depth would flicker.
    front.Box({2.6f, 0.66f, 0.16f}, color.Darker(0.2f), 0.06f).At(0, 2.75f, 0.1f);
    front.Block({2.6f, 0.25f, 0.7f}, 0xffffff, 0).At(0, 0, 0.3f);
    front.Add(Mannequin(Bright(seed + 2))).At(-0.85f, 0.2f, 0.35f);
    front.Add(Mannequin(Bright(seed + 4))).At(0.85f, 0.2f, 0.35f);
    Object& store = art::PlaceBackdrop(mall, "Store", front, placement);
    const std::string_view ware = kWares[static_cast<std::size_t>(seed) % std::size(kWares)];
    art::Decal(store, ware, 1, {.at = {0, 1.4f, 0.1f}});
    // No lettering: as the camera climbs, every sign passes behind the level's number.
    for (const float x : {-0.75f, 0.0f, 0.75f}) art::Decal(store, ware, 0.5f, {.at = {x, 2.75f, 0.19f}});
}

void AddStores(Object& mall) {
    int seed = 0;
    for (int floor = 0; floor < 4; ++floor) {
        const float y = kStorey * static_cast<float>(floor);
        // The back shops on the ground floor stand at 8.17, under the gallery. Those above stand
        // at 11, which leaves the gallery floor free in front of them.
        const float z = floor == 0 ? kGalleryEdge + 0.4f : kBackWall;
        for (const float x : {-kStoreWidth, 0.0f, kStoreWidth})
            AddStore(mall, {.at = {x, y, z}, .facing = 180}, seed++);
        // The top floor has only its back row. The other three use nine seeds each, so the seeds
        // run from 0 to 29 without a repeat.
        if (floor == 3) continue;
        for (const float along : {3.5f, 6.5f, 9.5f}) {
            AddStore(mall, {.at = {-kHalfWidth, y, along}, .facing = 90}, seed++);
            AddStore(mall, {.at = {kHalfWidth, y, along}, .facing = -90}, seed++);
        }
    }
}

void AddFloors(Object& mall) {
    const Pattern tiles{PatternKind::Diamonds, Color::Hex(0xf7b8c8), 0.7f};
    Shape floors;
    floors.Box({24, 0.2f, 30}, 0xfff0e0, 0).At(0, -0.095f, 2);
    // Centred half its depth of 5 behind the edge, so the slab's front ends exactly at
    // kGalleryEdge.
    floors.Box({2 * kHalfWidth, 0.2f, 5}, 0xfff0e0, 0).At(0, kStorey - 0.095f, kGalleryEdge + 2.5f);
    art::PlaceBackdrop(mall, "Floors", floors, {}, tiles);

    Shape railing;
    railing.Box({3, 0.4f, 0.12f}, 0x38b8b0, 0).At(0, -0.2f, 0);
    railing.Box({3, 0.07f, 0.09f}, kGold, 0).At(0, kRailHeight, 0).Glossy();
    railing.Block({0.04f, kRailHeight, 0.04f}, 0xffffff, 0).At(-1.4f, 0, 0).Repeat(12, {0.255f, 0, 0});
    Shape railings;
    // These two pieces span x from -4.6 to -1.6 and from 1.5 to 4.5. The flights arrive through
    // the gap between them.
    railings.Add(railing).At(-3.1f, kStorey, kGalleryEdge - 0.05f);
    railings.Add(railing).At(3, kStorey, kGalleryEdge - 0.05f);
    // Three pieces side by side on two storeys, at y = 6.84 and y = 10.26.
    railings.Add(railing)
        .At(-3, 2 * kStorey, kBackWall - 0.8f)
        .Repeat(3, {3, 0, 0})
        .Repeat(2, {0, kStorey, 0});
    art::PlaceBackdrop(mall, "Railings", railings);
}

void AddOrnaments(Object& mall) {
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 2.2f;
        art::PottedPlant(mall, {.at = {x, 0, 0.9f}, .scale = 1.6f});
        art::Tree(mall, {.at = {x + side * 0.7f, 0, 5}, .scale = 0.85f},
                  side < 0 ? art::kBlossom : art::paint::kLeaf);
        art::Balloons(mall, {.at = {x, 0, 3}, .scale = 1.4f}, side < 0 ? 0 : 3);
        art::Balloons(mall, {.at = {x + side * 0.6f, kStorey, kGalleryEdge + 0.4f}}, side < 0 ? 2 : 5);
    }
    art::Bunting(mall, {.at = {0, 2 * kStorey + 0.5f, kGalleryEdge}}, 2 * kHalfWidth);
}

// Shoppers who watch from the gallery.
void AddShoppers(Object& parent) {
    for (const int side : {-1, 1}) {
        const Vec3 at{2.1f * static_cast<float>(side), kStorey, kGalleryEdge + 0.35f};
        const art::Person& shopper = art::Woman(
            parent, {.at = at, .facing = 180, .look = looks::Woman(4 + side), .detail = art::Detail::Low});
        shopper.animator->Start("Idle", side < 0 ? clips::PhoneCall() : clips::Wave());
    }
}

}  // namespace

void BuildMall(Object& parent) {
    Object& mall = art::Scenery(parent, "Mall");
    Lighting& light = art::Light(mall, art::Mood::Indoors);
    light.shadowCentre.reset();
    light.shadowRadius = 5;
    AddFloors(mall);
    AddStores(mall);
    AddOrnaments(mall);
    AddShoppers(parent);
}

}  // namespace content::escalator_prank
