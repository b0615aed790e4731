#include "content/scenes/action/runner/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/object_tweens.h"

namespace content::runner {
namespace {

using art::Shape;

// Where the stretches begin; the longer gaps are for the couples.
constexpr float kStretches[] = {8, 15.5f, 23, 35, 42.5f, 53, 60.5f};
constexpr float kTreatSpacing = 1.55f;
constexpr float kTreatSize = 1;
constexpr int kLanes = 3;
// From their middles, within which her trigger or a follower's body meets a bin.
constexpr float kHerReachAcross = 0.5f;
constexpr float kHerReachAlong = 0.5f;
constexpr float kFollowersReachAcross = 0.6f;
// How far short of a bin a follower bowls it over, and how it goes: aside, and onto its side.
constexpr float kBowlingDistance = 1.3f;
constexpr float kBowlingSeconds = 0.3f;
constexpr float kBowledAside = 1.3f;
constexpr float kLyingHeight = 0.3f;

void MakeTrigger(Object& object, float width) {
    object.Add<BoxCollider>(Vec3(width, 2, 0.5f)).isTrigger = true;
}

void AddTreat(Object& course, std::string_view emoji, const art::Placement& placement) {
    Object& pickup = art::Group(course, "Collect1", placement);
    MakeTrigger(pickup, 0.6f);
    Object& floating = pickup.Create("Floating", {0, 0.6f, 0});
    floating.Add<SpriteRenderer>(Sprite::Emoji(emoji), kTreatSize).billboard = true;
    TweenLocalMove(floating, Axis::Y, 0.75f, 0.5f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
    art::Halo(floating, {0, -0.05f, 0.2f}, 1.6f, 0xffe070);

    // The pickup is gone once it is taken, so its sparks stand beside it.
    Object& sparks = fx::SparkleBurst(course, {.at = placement.at + kUp * 0.7f, .scale = 0.8f}).GetObject();
    sparks.name = "ParticleCollect";
    MakeTrigger(sparks, 0.75f);
}

// Her followers run straight behind her, so a bin in the way of one is bowled over, out of the track,
// before he gets to it. One she could still run into is hers to take, and is bowled over only once she is
// past it.
void BowlOverBeforeFollowers(Object& bin, const Object& followers) {
    EachFrame(bin, [&bin, &followers, isDown = false]() mutable {
        if (isDown) return;
        const Vec3 heroine = bin.InverseTransformPoint(followers.Position());
        if (std::abs(heroine.x) < kHerReachAcross && heroine.z < kHerReachAlong) return;
        for (int index = 0; index < followers.ChildCount() && !isDown; ++index) {
            const Object& man = followers.Child(index);
            const Vec3 from = bin.InverseTransformPoint(man.Position());
            isDown = man.Find<Animator>() && std::abs(from.x) < kFollowersReachAcross &&
                     from.z > -kBowlingDistance && from.z < 0;
        }
        if (!isDown) return;
        const float outwards = heroine.x > 0 ? -1 : 1;
        TweenMove(bin, bin.TransformPoint({outwards * kBowledAside, kLyingHeight, 0.3f}), kBowlingSeconds);
        TweenRotateTo(bin, bin.Rotation() * AngleAxis(-outwards * 90, kForward), kBowlingSeconds);
    });
}

void AddBin(Object& course, const art::Placement& placement, const Object& followers) {
    Shape bin;
    bin.Cone(0.5f, 0.48f, 0.02f, 0x86b02c).Sides(12);
    bin.Cone(0.25f, 0.32f, 0.72f, 0x4a5068).FadingTo(0x7c88a8).Sides(10);
    bin.Ball({0.29f, 0.15f, 0.29f}, 0x9ccc30).Sides(8).At(0, 0.72f, 0);
    bin.Cone(0.35f, 0.08f, 0.1f, 0x98a4c0).Sides(10).Turned(35, 0, -15).At(0.05f, 0.9f, 0.12f);
    Object& obstacle = art::PlaceBackdrop(course, "Enemy1", bin, placement);
    MakeTrigger(obstacle, 0.4f);
    art::Decal(obstacle, "🤢", 0.42f, {.at = {0, 0.4f, -0.33f}, .facing = 180});
    BowlOverBeforeFollowers(obstacle, followers);
}

// What lies ahead must be as plain to see by night as by day.
void Floodlight(Lighting& light) {
    light.ambientAbove = {0.64f, 0.62f, 0.78f, 1};
    light.fogStart = 20;
    light.fogEnd = 90;
}

}  // namespace

Object& AddCourse(Object& parent, const Spline& track, const Course& course, const Object& followers) {
    Object& root = Variant(parent, "Course");
    Lighting& light = art::Light(root, course.mood);
    light.shadowRadius = 7;
    if (course.mood == art::Mood::Night) Floodlight(light);
    for (std::size_t stretch = 0; stretch < std::size(kStretches); ++stretch) {
        const float start = kStretches[stretch];
        const std::string_view treat = course.treats[stretch % course.treats.size()];
        for (int lane = 0; lane < kLanes; ++lane) {
            const char sign = course.stretches.at(stretch * (kLanes + 1) + lane);
            const float across = (lane - 1) * kLaneWidth;
            if (sign == 'x') AddBin(root, Along(track, start + 1.5f * kTreatSpacing, across), followers);
            for (int index = 0; sign == '+' && index < course.treatsInALine; ++index)
                AddTreat(root, treat, Along(track, start + index * kTreatSpacing, across));
        }
    }
    return root;
}

}  // namespace content::runner
