#include "content/scenes/action/runner/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/helpers/roll_objects.h"

namespace content::runner {
namespace {

using art::Shape;
namespace paint = art::paint;

// Where the stretches begin; the longer gaps are for the couples.
constexpr float kStretches[] = {8, 15.5f, 23, 35, 42.5f, 53, 60.5f};
constexpr float kTreatSpacing = 1.25f;
constexpr int kLanes = 3;

Shape ShapeOf(Treat treat) {
    Shape shape;
    switch (treat) {
        case Treat::Lipstick:
            shape.Cone(0.13f, 0.13f, 0.24f, 0x6a38c0).Sides(8);
            shape.Cone(0.11f, 0.11f, 0.38f, paint::kGold).Sides(8);
            shape.Cone(0.09f, 0.09f, 0.56f, 0xff2858).Sides(8);
            shape.Cone(0.09f, 0.03f, 0.1f, 0xff2858).Sides(8).At(0, 0.56f, 0);
            return Shape().Add(shape).At(0, -0.33f, 0).Turned(0, 0, 22);
        case Treat::Heart: return shape.Heart(0.52f, 0xff3c78).Sides(10);
        case Treat::Gem: break;
    }
    shape.Cone(0.01f, 0.28f, 0.33f, 0x20b0ff).Sides(6).At(0, -0.28f, 0);
    shape.Cone(0.28f, 0.16f, 0.14f, 0xa8f0ff).Sides(6).At(0, 0.05f, 0);
    return shape;
}

void MakeTrigger(Object& object, float width) {
    object.Add<BoxCollider>(Vec3(width, 2, 0.5f)).isTrigger = true;
}

void AddTreat(Object& course, const Shape& shape, const art::Placement& placement) {
    Object& pickup = art::Group(course, "Collect1", placement);
    MakeTrigger(pickup, 0.6f);
    Object& floating = pickup.Create("Floating", {0, 0.6f, 0});
    art::PlaceBackdrop(floating, "Treat", shape).Add<RollObjects>();
    art::Halo(floating, {0, 0.05f, 0.3f}, 1.2f, 0xfff0b0);

    // The pickup is gone once it is taken, so its sparks stand beside it.
    Object& sparks = fx::SparkleBurst(course, {.at = placement.at + kUp * 0.7f, .scale = 0.8f}).GetObject();
    sparks.name = "ParticleCollect";
    MakeTrigger(sparks, 0.75f);
}

void AddBin(Object& course, const art::Placement& placement) {
    Shape bin;
    bin.Cone(0.5f, 0.48f, 0.02f, 0x86b02c).Sides(12);
    bin.Cone(0.25f, 0.32f, 0.72f, 0x4a5068).FadingTo(0x7c88a8).Sides(10);
    bin.Ball({0.29f, 0.15f, 0.29f}, 0x9ccc30).Sides(8).At(0, 0.72f, 0);
    bin.Cone(0.35f, 0.08f, 0.1f, 0x98a4c0).Sides(10).Turned(35, 0, -15).At(0.05f, 0.9f, 0.12f);
    Object& obstacle = art::PlaceBackdrop(course, "Enemy1", bin, placement);
    MakeTrigger(obstacle, 0.4f);
    art::Decal(obstacle, "🤢", 0.42f, {.at = {0, 0.4f, -0.33f}, .facing = 180});
}

// What lies ahead must be as plain to see by night as by day.
void Floodlight(Lighting& light) {
    light.ambientAbove = {0.64f, 0.62f, 0.78f, 1};
    light.fogStart = 20;
    light.fogEnd = 90;
}

}  // namespace

Object& AddCourse(Object& parent, const Spline& track, const Course& course) {
    Object& root = Variant(parent, "Course");
    Lighting& light = art::Light(root, course.mood);
    light.shadowRadius = 7;
    if (course.mood == art::Mood::Night) Floodlight(light);
    const Shape treat = Shape().Add(ShapeOf(course.treat)).Scaled(1.25f).Glossy().Glowing(0.45f);
    std::size_t firstSign = 0;
    for (const float start : kStretches) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const char sign = course.stretches.at(firstSign + lane);
            const float across = (lane - 1) * kLaneWidth;
            if (sign == 'x') AddBin(root, Along(track, start + 1.5f * kTreatSpacing, across));
            for (int index = 0; sign == '+' && index < course.treatsInALine; ++index)
                AddTreat(root, treat, Along(track, start + index * kTreatSpacing, across));
        }
        firstSign += kLanes + 1;
    }
    return root;
}

}  // namespace content::runner
