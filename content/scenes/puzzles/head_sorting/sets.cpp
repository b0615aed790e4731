#include "content/scenes/puzzles/head_sorting/sets.h"

#include <vector>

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

// A niche is a rectangle under a half disc: this wide, its arch springing at this height.
constexpr float kNicheHalfWidth = 0.22f;
constexpr float kArchSpring = 0.33f;
constexpr float kBeading = 0.012f;
constexpr Paint kMahogany = 0x7a3a22;
// The strip lamps that light each shelf from under the board above it.
constexpr Paint kShowcaseLight = 0xfff2c8;

// Up one side of a niche, over its arch and down the other, for a gold beading.
std::vector<Vec4> ArchOutline(float z) {
    constexpr int kArchSteps = 12;
    std::vector<Vec4> path{{kNicheHalfWidth, 0, z, kBeading}};
    for (int step = 0; step <= kArchSteps; ++step) {
        const float angle = art::kHalfTurn * static_cast<float>(step) / kArchSteps;
        path.emplace_back(kNicheHalfWidth * std::cos(angle), kArchSpring + kNicheHalfWidth * std::sin(angle),
                          z, kBeading);
    }
    path.emplace_back(-kNicheHalfWidth, 0, z, kBeading);
    return path;
}

// A velvet niche, lit from above and beaded in gold, with a gold stand and a brass plate on the board's edge.
Shape Place(Paint velvet) {
    const Paint litVelvet = velvet.Lighter(0.28f);
    Shape place;
    place.Panel({2 * kNicheHalfWidth, kArchSpring}, velvet)
        .FadingTo(litVelvet)
        .Turned(0, 180, 0)
        .At(0, kArchSpring / 2, kBack - 0.012f);
    place.Cylinder(kNicheHalfWidth, 0.002f, litVelvet, 0)
        .Sides(24)
        .Turned(-90, 0, 0)
        .At(0, kArchSpring, kBack - 0.008f);
    // In front of the light that a complete shelf switches on.
    place.Tube(ArchOutline(kBack - 0.04f), paint::kGold).Glossy();
    place.Cylinder(0.16f, 0.016f, paint::kGold, 0.004f).Glossy();
    place.Box({0.15f, 0.032f, 0.012f}, paint::kGold, 0.004f).At(0, -kBoard / 2, kFront - 0.006f).Glossy(0.8f);
    return place;
}

// A mahogany board with a gilt edge and, under it, the strip lamp of the shelf below.
Shape Tier(Paint velvet) {
    Shape tier;
    tier.Box({kWidth, kBoard, kDepth}, kMahogany).At(0, -kBoard / 2, kMiddle).Glossy(0.3f);
    tier.Box({kWidth, 0.018f, 0.02f}, paint::kGold, 0.006f).At(0, -kBoard / 2, kFront).Glossy();
    tier.Box({kWidth - 0.1f, 0.01f, 0.03f}, kShowcaseLight, 0.004f)
        .At(0, -kBoard - 0.005f, kFront + 0.05f)
        .Glowing();
    tier.Add(Place(velvet)).At(kFirstPlace, 0, 0).Repeat(kPlacesOnAShelf, {kPitch.x, 0, 0});
    return tier;
}

Shape Frame(Paint color) {
    const float side = kWidth / 2 + 0.05f;
    const float base = BoardHeight(0) - kBoard;
    Shape frame;
    frame.Block({0.11f, kTop, kDepth + 0.04f}, color, 0.03f).At(side, 0, kMiddle).MirrorX();
    frame
        .Rod({side - 0.055f, 0, kFront - 0.025f}, {side - 0.055f, kTop, kFront - 0.025f}, 0.012f,
             paint::kGold)
        .Glossy()
        .MirrorX();
    frame.Block({kWidth + 0.34f, 0.14f, kDepth + 0.12f}, color, 0.04f).At(0, kTop - kBoard, kMiddle);
    frame.Box({kWidth + 0.3f, 0.02f, 0.02f}, paint::kGold, 0.008f)
        .At(0, kTop - kBoard, kFront - 0.06f)
        .Glossy();
    frame.Box({kWidth - 0.1f, 0.01f, 0.03f}, kShowcaseLight, 0.004f)
        .At(0, kTop - kBoard - 0.005f, kFront + 0.05f)
        .Glowing();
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

// A pool of warm light on the back of each niche, as from a spotlight above it, which lifts the heads off
// the velvet.
void Spotlight(Object& parent) {
    constexpr float kPoolSize = 0.62f;
    constexpr Paint kSpotlightColor = 0xffd9a0;
    for (int shelf = 0; shelf < kShelfCount; ++shelf) {
        for (int place = 0; place < kPlacesOnAShelf; ++place) {
            const Vec3 at{kFirstPlace + kPitch.x * static_cast<float>(place),
                          BoardHeight(shelf) + kArchSpring, kBack - 0.04f};
            art::Halo(parent, at, kPoolSize, kSpotlightColor);
        }
    }
}

}  // namespace

void BuildMuseum(Scene& scene, const art::RoomColors& colors, Paint velvet) {
    const art::RoomShell room = art::Room(scene, {.colors = colors, .back = kBack + 0.06f, .front = -14});
    auto& light = *room.root.FindInChildren<Lighting>();
    // From high on the left, so that each bust throws its shadow into its niche.
    light.toSun = {-0.3f, 0.55f, -0.78f};
    light.shadowCentre = Vec3(0, 2, 0);

    Shape shelves;
    shelves.Block({kWidth, kTop, 0.02f}, velvet.Darker(0.35f), 0).At(0, 0, kBack + 0.01f);
    shelves.Add(Tier(velvet)).At(0, BoardHeight(0), 0).Repeat(kShelfCount, {0, kPitch.y, 0});
    art::PlaceBackdrop(room.root, "Shelves", shelves);
    art::PlaceBackdrop(room.root, "Frame", Frame(colors.drapes));
    Spotlight(room.root);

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
