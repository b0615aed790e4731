/*
 * Builds a street in daylight with a track, a ramp, a trampoline and a target painted on the
 * landing place, laid out from the constants in sets.h. BuildFairground makes the light, ground,
 * track, surroundings, onlookers and the floor collider; BuildTrampoline is called apart from it
 * and adds the frame, its collider and a bed that can change shape. Ramp and bed are worked out
 * from the same start and height, so they stay joined when those constants move.
 */
#include "content/scenes/action/post_it/sets.h"

#include "engine/physics/collider.h"
#include "engine/render/lighting.h"

namespace content::post_it {
namespace {

using art::Paint;
using art::Shape;
using art::paint::Bright;

constexpr float kTrackWidth = 2.4f;
constexpr float kBedLength = kTrampolineEnd - kTrampolineStart;
constexpr float kBedMiddle = (kTrampolineStart + kTrampolineEnd) / 2;

// Lies on the ground and points along +x.
Shape Chevron(Paint color) {
    // The outline is drawn upright and the quarter turn about x lays it flat. It starts at x = 0,
    // so a caller's At places its tail and not its middle.
    return Shape()
        .Extrusion({{0, -0.5f}, {0.3f, -0.5f}, {0.75f, 0}, {0.3f, 0.5f}, {0, 0.5f}, {0.45f, 0}}, 0.02f, color)
        .Turned(90, 0, 0);
}

void AddTrack(Object& street) {
    constexpr float kBehind = 8;
    Shape track;
    track.Box({kRampStart + kBehind, 0.04f, kTrackWidth}, 0x3f8fe8, 0)
        .At((kRampStart - kBehind) / 2, -0.02f, 0);
    // 0.01 thicker than the track at the same height, so the white lines stand proud of the blue
    // instead of flickering in it.
    track.Box({kRampStart + kBehind, 0.05f, 0.1f}, 0xffffff, 0)
        .At((kRampStart - kBehind) / 2, -0.02f, 1.1f)
        .MirrorZ();
    track.Add(Chevron(0xffe04a)).At(1, 0, 0).Repeat(6, {1.5f, 0, 0});
    track.Extrusion({{kRampStart, 0}, {kTrampolineStart, 0}, {kTrampolineStart, kTrampolineHeight}},
                    kTrackWidth, 0xffc030);
    const float slope = glm::degrees(std::atan2(kTrampolineHeight, kTrampolineStart - kRampStart));
    Shape rampArrows;
    rampArrows.Add(Chevron(0xff5c3c)).Scaled({0.8f, 1, 1.6f}).At(0.2f, 0, 0).Repeat(3, {0.75f, 0, 0});
    // Rises 0.5 over 2.5, about 11.3 degrees. The arrows are laid out from x = 0 because the turn
    // pivots there; moving them to the foot of the ramp before turning would swing them off its
    // surface.
    track.Add(rampArrows).Turned(0, 0, slope).At(kRampStart, 0, 0);
    // The giant is out of the shadow map's reach, so the shade in which he stands is painted.
    track.Cylinder(2.7f, 0.02f, 0x7868b0, 0)
        .Sides(24)
        .Scaled({0.75f, 1, 1})
        .At(kGiantPlace - Vec3{0.3f, 0.015f, 0});
    // The discs share one position, and each smaller one is 0.006 thicker, so it shows above the
    // last: radii 2, 1.55, 1.1 and 0.65, pink and white by turns.
    for (int ring = 0; ring < 4; ++ring) {
        const auto inward = static_cast<float>(ring);
        track.Cylinder(2 - 0.45f * inward, 0.025f + 0.006f * inward, ring % 2 ? 0xffffff : 0xff6fae, 0)
            .Sides(32)
            .At(kLandingX, -0.03f, 0);
    }
    art::PlaceBackdrop(street, "Track", track);
}

void AddSurroundings(Object& street) {
    constexpr float kShopLine = 8.5f;
    for (int plot = 0; plot < 8; ++plot) {
        const float x = 8 + art::kShopWidth * static_cast<float>(plot);
        art::Shop(street, {.at = {x, 0, kShopLine}, .facing = 180}, plot);
        if (plot > 2) art::Shop(street, {.at = {x + 4, 0, -kShopLine - 1}}, plot + 11);
        if (plot < 6) art::Shop(street, {.at = {38, 0, x - 18}, .facing = -90}, plot + 5);
    }
    for (int post = 0; post < 3; ++post) {
        const float x = 4 + 4.5f * static_cast<float>(post);
        art::Balloons(street, {.at = {x, 0, 1.7f}}, post);
        art::Balloons(street, {.at = {x + 2, 0, -2.3f}}, post + 3);
        art::Tree(street, {.at = {x + 5, 0, 5.5f}}, post % 2 ? art::paint::kLeaf : art::kBlossom);
    }
    for (int stall = 0; stall < 3; ++stall) {
        const float x = 8 + 3.6f * static_cast<float>(stall);
        art::Counter(street, {.at = {x, 0, -3.7f}}, 1.8f, Bright(stall + 1));
        art::Parasol(street, {.at = {x, 0, -4.3f}}, Bright(stall + 1));
    }
    art::Parasol(street, {.at = {23, 0, 5}});
    art::Bunting(street, {.at = {24, 4.5f, 7.5f}}, 12);
    art::Skyline(street, {.at = {75, 0, 10}, .facing = -90}, 110);
    art::Skyline(street, {.at = {45, 0, 45}, .facing = 180}, 70);
    for (const Vec3& at : {Vec3{50, 27, -8}, Vec3{55, 31, 12}, Vec3{48, 22, 22}, Vec3{38, 24, 30}})
        art::Cloud(street, {.at = at, .facing = 70, .scale = 1.6f});
}

void AddOnlookers(Object& parent) {
    constexpr Vec3 kPlaces[] = {{7, 0, 2.1f}, {11, 0, 2.2f}, {21.5f, 0, 2.9f}, {9, 0, -2.2f}};
    int index = 0;
    for (const Vec3& at : kPlaces) {
        const art::Look look = index % 2 ? looks::Man(index + 3) : looks::Woman(index + 2);
        // Both angles point across the track and back towards -x, so they watch the runner come.
        art::Someone(
            parent,
            {.at = at, .facing = at.z > 0 ? 225.0f : 300.0f, .look = look, .detail = art::Detail::Low})
            .animator->Start("Cheer", index % 2 ? clips::Clap() : clips::Cheer());
        ++index;
    }
}

// The bed with its middle raised by so much.
MeshData Bed(float bulge) {
    // Both sines are 0 at the rim and 1 in the middle, so the edge stays on the frame however far
    // the bed bulges. The 10 by 8 grid does not depend on the bulge, which lets one bed be a morph
    // target of another.
    const auto surface = [bulge](float u, float v) {
        return Vec3{(u - 0.5f) * kBedLength, bulge * std::sin(u * kPi) * std::sin(v * kPi),
                    (v - 0.5f) * kTrackWidth};
    };
    Shape bed;
    bed.Loft(10, 8, surface, 0x6a48c8).TwoSided();
    return bed.Build();
}

}  // namespace

void BuildFairground(Object& parent) {
    Object& street = art::Scenery(parent, "Street");
    Lighting& light = art::Light(street, art::Mood::Day);
    light.toSun = {-0.6f, 0.75f, -0.4f};
    light.fogStart = 35;
    light.shadowRadius = 5;
    // Sunk a little, or it would flicker through the paving from high up.
    art::Ground(art::Group(street, "Lawn", {.at = {0, -0.1f, 0}}));
    art::Path(street, {.at = {15, -0.02f, 0}, .facing = 90}, {20, 48}, 0xd0c4ec);
    AddTrack(street);
    AddSurroundings(street);
    AddOnlookers(parent);
    parent.Create("Floor", {kLandingX, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 20});
}

SkinnedMeshRenderer& BuildTrampoline(Object& parent) {
    Shape frame;
    frame.Box({kBedLength + 0.2f, 0.14f, 0.26f}, 0x48d040, 0.06f).At(0, 0, kTrackWidth / 2).MirrorZ();
    frame.Box({0.2f, 0.1f, kTrackWidth}, 0x48d040, 0.04f).At(kBedLength / 2, -0.02f, 0).MirrorX();
    frame.Rod({1.5f, -kTrampolineHeight, 1.25f}, {1.5f, 0, 1.2f}, 0.05f, art::paint::kSteel)
        .MirrorX()
        .MirrorZ();
    Object& trampoline = art::Place(parent, "Trampoline", frame, {.at = {kBedMiddle, kTrampolineHeight, 0}});
    // The object sits at the height of the bed, so the box is lowered by half of that to fill the
    // space down to the ground.
    trampoline.Add<BoxCollider>(Vec3{kBedLength, kTrampolineHeight, kTrackWidth}).center.y =
        -kTrampolineHeight / 2;

    const Mesh bed("TrampolineBed", [] {
        // The order numbers the blend shapes: the sag goes in first, as 0. At full weight it dips
        // 0.42 of the 0.5 to the ground.
        MeshData flat = Bed(0);
        flat.AddMorphTarget(Bed(-0.42f));
        flat.AddMorphTarget(Bed(0.08f));
        return flat;
    });
    return trampoline.Create("Bed").Add<SkinnedMeshRenderer>(bed);
}

}  // namespace content::post_it
