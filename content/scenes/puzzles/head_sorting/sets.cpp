#include "content/scenes/puzzles/head_sorting/sets.h"

namespace content::head_sorting {
namespace {

using art::Paint;
using art::Shape;
namespace paint = art::paint;

constexpr float kWidth = kPitch.x * kPlacesOnAShelf + 0.04f;
constexpr float kBack = 0.27f;
constexpr float kFront = -0.17f;
constexpr float kDepth = kBack - kFront;
constexpr float kMiddle = (kBack + kFront) / 2;
constexpr float kBoard = 0.055f;
constexpr float kTop = BoardHeight(kShelfCount);
constexpr float kFirstPlace = -kPitch.x * (kPlacesOnAShelf - 1) / 2;

// A board with a velvet mat and an arched niche for each place.
Shape Tier(Paint lining) {
    const Paint nicheColor = lining.Lighter(0.16f);
    Shape place;
    place.Panel({0.44f, 0.33f}, nicheColor).Turned(0, 180, 0).At(0, 0.165f, kBack - 0.012f);
    place.Cylinder(0.22f, 0.002f, nicheColor, 0).Sides(24).Turned(-90, 0, 0).At(0, 0.33f, kBack - 0.008f);
    place.Cylinder(0.16f, 0.016f, paint::kGold, 0.004f).Glossy();

    Shape tier;
    tier.Box({kWidth, kBoard, kDepth}, paint::kCream).At(0, -kBoard / 2, kMiddle);
    tier.Box({kWidth, 0.018f, 0.02f}, paint::kGold, 0.006f).At(0, -kBoard / 2, kFront).Glossy();
    tier.Add(place).At(kFirstPlace, 0, 0).Repeat(kPlacesOnAShelf, {kPitch.x, 0, 0});
    return tier;
}

Shape Frame(Paint color) {
    const float side = kWidth / 2 + 0.05f;
    const float base = BoardHeight(0) - kBoard;
    Shape frame;
    frame.Block({0.11f, kTop, kDepth + 0.04f}, color, 0.03f).At(side, 0, kMiddle).MirrorX();
    frame.Block({kWidth + 0.34f, 0.14f, kDepth + 0.12f}, color, 0.04f).At(0, kTop - kBoard, kMiddle);
    frame.Block({kWidth, base, kDepth}, color.Darker(0.12f)).At(0, 0, kMiddle);
    frame.Block({0.92f, base - 0.2f, 0.03f}, color.Lighter(0.12f)).At(0.51f, 0.11f, kFront).MirrorX();
    frame.Ball(0.035f, paint::kGold).At(0.14f, 0.36f, kFront - 0.03f).Glossy().MirrorX();

    const Shape bulb = Shape().Ball(0.028f, paint::kLampLight).Sides(8).Glowing();
    for (const float x : {-side, side}) {
        frame.Add(bulb).At(x, 0.25f, kFront - 0.03f).Repeat(17, {0, 0.215f, 0});
    }
    frame.Add(bulb).At(-side, kTop + 0.015f, kFront - 0.07f).Repeat(11, {side / 5, 0, 0});
    return frame;
}

}  // namespace

void BuildMuseum(Scene& scene, const art::RoomColors& colors) {
    const art::RoomShell room = art::Room(scene, {.colors = colors, .back = kBack + 0.06f, .front = -14});
    auto& light = *room.root.FindInChildren<Lighting>();
    light.toSun = {-0.25f, 0.3f, -0.9f};
    light.shadowCentre = Vec3(0, 2, 0);

    const Paint lining = colors.dado.Darker(0.3f);
    Shape shelves;
    shelves.Block({kWidth, kTop, 0.02f}, lining, 0).At(0, 0, kBack + 0.01f);
    shelves.Add(Tier(lining)).At(0, BoardHeight(0), 0).Repeat(kShelfCount, {0, kPitch.y, 0});
    art::PlaceBackdrop(room.root, "Shelves", shelves);
    art::PlaceBackdrop(room.root, "Frame", Frame(colors.drapes));

    art::Bunting(room.root, room.OnBackWall(0, kTop + 0.95f, 0.05f), 3);
    art::Rug(room.root, {.at = {0, 0, -1.6f}}, 1.15f, colors.upholstery);
    for (const float side : {-1.0f, 1.0f}) {
        art::PottedPlant(room.root, {.at = {side * 1.2f, 0, -0.75f}, .facing = side * 50, .scale = 0.7f});
    }
}

Object& ShelfLight(Object& shelf) {
    const float height = kPitch.y - kBoard;
    Shape glow;
    glow.Panel({kWidth, height}, paint::kWhite).FadingTo(0xc0b0d0).Turned(0, 180, 0).Glowing();
    Object& light = art::PlaceBackdrop(shelf, "Light", glow, {.at = {0, height / 2, kBack - 0.03f}});
    light.SetActive(false);
    return light;
}

Shape Bust(Paint skin, Paint clothes) {
    const float foot = 0.012f - kHeadHeight;
    Shape bust;
    bust.Lathe({{0.19f, 0}, {0.195f, 0.04f}, {0.15f, 0.095f}, {0.05f, 0.125f}}, clothes)
        .Scaled({1, 1, 0.62f})
        .At(0, foot, 0);
    bust.Cylinder(0.052f, 0.12f, skin).At(0, foot + 0.1f, 0.01f);
    bust.Ring(0.06f, 0.016f, paint::kWhite).At(0, foot + 0.122f, 0.005f);
    return bust;
}

}  // namespace content::head_sorting
