/*
 * Builds the garden behind the couples: ground, plaza, heart-shaped court, gazebo, and plants and
 * lamps mirrored on either side. Pieces that lie flat are kept apart by a few millimetres of
 * height. Once all are in place, shadow casting is switched off for the whole garden, and two
 * colliders without any visible shape are added beside it under the parent.
 */
#include "content/scenes/action/shoot_arrow/parts.h"
#include "engine/physics/collider.h"

namespace content::shoot_arrow {
namespace {

using art::Shape;
namespace paint = art::paint;

constexpr float kPlazaRadius = 5.2f;

// Lies level with its point towards -z, about two metres across at scale one.
Shape FlatHeart(float scale, float top, art::Paint color) {
    // Traces the heart curve in 48 steps. At corner 12 the sine is 1, so the point is (-16, 4) /
    // 16, or (-4.6, 1.15) at scale 4.6. The minus sign makes the outline run anticlockwise.
    constexpr int kCorners = 48;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float t = corner * art::kFullTurn / kCorners;
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(Vec2(-16 * std::pow(std::sin(t), 3.0f), y) * (scale / 16));
    }
    // The slab is 0.02 m thick and lowered by half of that, so `top` is the height of its upper
    // face.
    return Shape().Extrusion(outline, 0.02f, color).Turned(90, 0, 0).At(0, top - 0.01f, 0).Glossy(0);
}

void AddGazebo(Object& garden, Vec3 at) {
    Shape gazebo;
    gazebo.Cone(2, 1.9f, 0.25f, paint::kCream).Sides(16);
    // The posts start inside the 0.25 m step and end at 2.7 m inside the ring that begins at 2.6
    // m, so no gap shows at either end.
    gazebo.Cone(0.11f, 0.09f, 2.5f, paint::kWhite).Sides(8).At(1.6f, 0.2f, 0).Around(6);
    gazebo.Cone(1.85f, 1.95f, 0.22f, paint::kWhite).Sides(16).At(0, 2.6f, 0);
    gazebo.Lathe({{1.85f, 2.8f}, {1.5f, 3.5f}, {0.6f, 4}, {0.03f, 4.4f}}, 0xff6fae)
        .FadingTo(0xffb0d0)
        .Sides(16);
    gazebo.Heart(0.6f, paint::kGold).At(0, 4.6f, 0).Glossy();
    gazebo.Heart(1.2f, 0xf5385a).At(0, 1.4f, 0).Glossy();
    art::PlaceBackdrop(garden, "Gazebo", gazebo, {.at = at});
}

}  // namespace

void AddGarden(Object& parent) {
    Object& garden = art::Scenery(parent, "Garden");
    art::Ground(garden);
    art::Horizon(garden);
    const art::Placement court{.at = {0.3f, 0, 4.3f}};
    art::PlaceBackdrop(
        garden, "Plaza",
        Shape().Cone(kPlazaRadius, kPlazaRadius, 0.02f, 0xf4e4d8).Sides(48).At(0, -0.025f, 0).Glossy(0),
        court, {PatternKind::Tiles, art::Paint(0xe0c8c0), 0.7f});
    // The white heart is slightly larger and 8 mm lower than the court, so it shows as a border
    // round it.
    art::PlaceBackdrop(garden, "Kerb", FlatHeart(4.6f, 0.002f, paint::kWhite), court);
    art::PlaceBackdrop(garden, "Court", FlatHeart(4.4f, 0.01f, 0xd8a8e8), court,
                       {PatternKind::Diamonds, art::Paint(0xc894e0), 0.55f});
    AddGazebo(garden, {0.3f, 0, 12});
    for (const int side : {-1, 1}) {
        // Mirrors about x = 0.3, the middle of the court, and not about zero: x = 2.4 gives 2.7
        // and -2.1.
        const auto beside = [side](float x, float z) { return Vec3(0.3f + side * x, 0, z); };
        art::Hedge(garden, {.at = beside(5.4f, 10.4f), .facing = side * 12.0f}, 6);
        art::LampPost(garden, {.at = beside(2.4f, 9.2f)});
        art::Halo(garden, beside(2.4f, 9.2f) + kUp * 2.75f, 1.4f);
        art::Balloons(garden, {.at = beside(4.3f, 8.6f), .scale = 1.2f}, side + 1);
        art::Bush(garden, {.at = beside(4.4f, 0.4f)});
        art::Bush(garden, {.at = beside(6, 4), .facing = 90});
        for (int bed = 0; bed < 4; ++bed) {
            // Beds are 0.16 radians apart, about 0.9 m at this radius. Starting half a step from
            // the middle keeps the same gap between the two sides.
            const Vec3 onRim =
                art::OnCircle(art::kHalfTurn + side * (0.08f + bed * 0.16f), kPlazaRadius + 0.4f);
            art::Flowers(garden, {.at = court.at + onRim, .scale = 1.4f}, bed * 3);
        }
        for (int tree = 0; tree < 4; ++tree) {
            art::Tree(garden, {.at = beside(3.8f + tree * 2.5f, 15.5f - tree * 1.6f), .scale = 1.2f},
                      tree % 2 == 0 ? art::kBlossom : paint::kLeaf);
        }
    }
    // Has to follow everything placed above, or later pieces would still cast shadows.
    for (MeshRenderer* part : garden.FindAllInChildren<MeshRenderer>()) part->castShadows = false;

    // The crosshair keeps its last look while its ray meets nothing.
    parent.Create("Lawn", {0, -0.5f, 10}).Add<BoxCollider>(Vec3(60, 1, 60));
    // Spans y -5 to 35 at the far side, and the lawn's box has its top at y = 0, so rays aimed low
    // or high both end on something.
    parent.Create("Sky", {0, 15, 30}).Add<BoxCollider>(Vec3(60, 40, 1));
}

}  // namespace content::shoot_arrow
