/*
 * Builds three runner tracks, each a spline that winds along z with its scenery hung beneath it. A
 * builder makes the spline first, because everything after it is placed by asking Along for a spot
 * at some distance and sideways offset. It then lays ground and paving, repeats props bay by bay,
 * adds the start arch and the finish, and returns the spline. Distances count from the starting
 * line, so they are negative on the run-up. AddFinish also adds the trigger box named END, which
 * hangs under the track's own object and not under the scenery.
 */
#include "content/art/props/balloon_arch.h"
#include "content/scenes/action/runner/parts.h"
#include "engine/physics/collider.h"

namespace content::runner {
namespace {

using art::Paint;
using art::Scatter;
using art::Shape;
namespace paint = art::paint;

// Paving and shore run 9 m past the finish, which leaves ground under the dance floor and under
// the heart, 4.6 m beyond kFinish.
constexpr float kEnd = kFinish + 9;

// Runs along z, and swings that far to each side once in every `wavelength` metres.
Spline& WindingSpline(Object& parent, std::string name, float swing, float wavelength) {
    std::vector<Vec3> points;
    // Points are 4 m apart. Going on to kEnd + 4 puts the last one beyond kEnd wherever the steps
    // fall, so strips that end at kEnd do not run off the spline.
    for (float z = -kRunUp; z <= kEnd + 4; z += 4) {
        // The product of two ramps scales the swing: one spans z 0 to 12, the other runs from
        // kFinish - 18 to kFinish - 4. The track is therefore straight at both the start and the
        // finish.
        const float winding = art::Ramp(0, 12, z) * art::Ramp(kFinish - 4, kFinish - 18, z);
        // With swing 1 and wavelength 60 the sine peaks at z = 15, giving x = 1 m, and crosses
        // zero again at z = 30.
        points.emplace_back(swing * winding * std::sin(z * art::kFullTurn / wavelength), 0, z);
    }
    return parent.Create(std::move(name)).Add<Spline>(points);
}

// A level strip beside or on the track, from one offset to another.
Shape Strip(const Spline& track, float left, float right, float height, Paint color) {
    // u goes from the right edge to the left and v from the run-up to kEnd. Swapping the edges
    // would reverse the winding of the surface.
    const auto surface = [&](float u, float v) {
        return Along(track, Lerp(-kRunUp, kEnd, v), Lerp(right, left, u)).at + kUp * height;
    };
    // One step across is enough for a flat strip; the 64 steps along it follow the bends.
    return Shape().Loft(1, 64, surface, color).Glossy(0);
}

void Pave(Object& set, const Spline& track, Paint color, const Pattern& pattern, Paint kerb) {
    art::PlaceBackdrop(set, "Paving", Strip(track, -kHalfTrackWidth, kHalfTrackWidth, 0, color), {}, pattern);
    // Each kerb overlaps the paving by 0.05 m and reaches 0.15 m outside it. The 0.02 m of height
    // keeps the overlap from flickering against the paving.
    Shape kerbs = Strip(track, -kHalfTrackWidth - 0.15f, -kHalfTrackWidth + 0.05f, 0.02f, kerb);
    kerbs.Add(Strip(track, kHalfTrackWidth - 0.05f, kHalfTrackWidth + 0.15f, 0.02f, kerb));
    art::PlaceBackdrop(set, "Kerbs", kerbs);
}

// Just past the starting line, so that it stands behind her as she waits.
constexpr float kStartArch = 2.2f;

void AddStartArch(Object& set, const Spline& track, int firstColor) {
    // The extra 0.4 m is 0.2 m a side, just more than the 0.15 m by which the kerbs stick out.
    art::BalloonArch(set, Along(track, kStartArch), 2 * kHalfTrackWidth + 0.4f, firstColor);
}

// A chequered line, and behind it a dance floor under a giant heart.
void AddFinish(Object& set, Spline& track) {
    Object& finish = art::Group(set, "Finish", Along(track, kFinish));
    Shape floor;
    floor.Cylinder(2.3f, 0.02f, paint::kGold).Sides(32).At(0, 0, 0.6f);
    // Smaller by 0.15 m and 0.01 m thicker than the gold disc, which is left showing as a rim.
    floor.Cylinder(2.15f, 0.03f, 0x8a50d8).Sides(32).At(0, 0, 0.6f);
    art::PlaceBackdrop(finish, "DanceFloor", Shape().Add(floor).Glossy(0));
    art::PlaceBackdrop(finish, "Line", Shape().Flat({5, 0.8f}, paint::kWhite), {.at = {0, 0.015f, -2.4f}},
                       {PatternKind::Checker, art::palette::kInk, 0.4f});
    Shape backdrop;
    // The gold heart is larger and sits 0.25 m further back, so it frames the pink one.
    backdrop.Heart(4.6f, paint::kGold).Sides(40).Scaled({1, 1, 0.15f}).At(0, 2, 0.25f).Glowing(0.3f);
    backdrop.Heart(4.1f, 0xff5c9a).Sides(40).Scaled({1, 1, 0.25f}).At(0, 2.03f, 0).Glossy().Glowing(0.3f);
    art::PlaceBackdrop(finish, "Heart", backdrop, {.at = {0, 0, 4.6f}});
    for (const int side : {-1, 1})
        art::Balloons(finish, {.at = {side * 2.3f, 0, 3.6f}, .scale = 1.3f}, side + 1);

    Object& gate = art::Group(track.GetObject(), "END", Along(track, kFinish + 0.3f));
    // The box is 0.6 m deep and centred 0.3 m past kFinish, so its near face lies at the finish
    // itself.
    gate.Add<BoxCollider>(Vec3(6, 4, 0.6f)).isTrigger = true;
}

void PlantPalm(Object& set, const art::Placement& placement) {
    // A frond is a leaf 1.6 m long whose width is zero at both ends and greatest halfway. The rib
    // rises to about 0.18 m near v = 0.32, then droops to -0.6 m at the tip, and the edges hang
    // below the rib by half the width.
    const auto frond = [](float u, float v) {
        const float fromRib = 2 * u - 1;
        const float width = 0.34f * std::sin(v * art::kHalfTurn);
        return Vec3(fromRib * width, 1.1f * v - 1.7f * v * v - std::abs(fromRib) * width * 0.5f, 1.6f * v);
    };
    Shape crown;
    crown.Loft(2, 5, frond, 0x24a050).FadingTo(0x7ee060).TwoSided().Around(7);
    crown.Ball(0.12f, 0x8a5230).Sides(6).At(0.14f, -0.1f, 0).Around(3);
    Shape palm;
    palm.Tube({{0, 0, 0, 0.17f}, {0, 1.7f, 0.12f, 0.12f}, {0, 3.3f, 0.55f, 0.09f}}, 0xb9804a).Sides(6);
    // The offset repeats the trunk's last point, so the two must change together.
    palm.Add(crown).At(0, 3.3f, 0.55f);
    art::Place(set, "Palm", palm, placement);
}

void BuildBeachHut(Object& set, const art::Placement& placement, Paint color) {
    Shape hut;
    hut.Extrusion({{-0.8f, 0}, {0.8f, 0}, {0.8f, 1.8f}, {0, 2.4f}, {-0.8f, 1.8f}}, 1.6f, color);
    // The gable climbs 0.6 m over 0.8 m, a slope of about 37 degrees, hence the turn. The slab is
    // 0.3 m longer than the hut for eaves, and its mirror image covers the other side.
    hut.Box({1.2f, 0.1f, 1.9f}, paint::kWhite, 0).Turned(0, 0, -37).At(0.45f, 2.12f, 0).MirrorX();
    hut.Panel({0.7f, 1.5f}, paint::kCream).At(0, 0.8f, 0.81f);
    art::Place(set, "BeachHut", hut, placement);
}

void FloatSailboat(Object& set, const art::Placement& placement, Paint sail) {
    Shape boat;
    boat.Extrusion({{-1, 0}, {1, 0}, {1.5f, 0.5f}, {-1.3f, 0.5f}}, 0.8f, paint::kWhite);
    boat.Extrusion({{0.05f, 0.65f}, {1.3f, 0.65f}, {0.05f, 3.2f}}, 0.04f, sail);
    boat.Extrusion({{-1.1f, 0.65f}, {-0.05f, 0.65f}, {-0.05f, 2.7f}}, 0.04f, paint::kWhite);
    art::PlaceBackdrop(set, "Sailboat", boat, placement);
}

void AddSea(Object& set, const Spline& track) {
    art::Ground(set, 0x30c0e8);
    // The layers rise by 2 or 3 mm and stay under the paving at 0. Each starts further in than the
    // one below, so 1.3 m of shallows and 0.3 m of foam show before the sand.
    Shape shore = Strip(track, -6.2f, 30, -0.008f, 0x8ce8f0);
    shore.Add(Strip(track, -4.9f, 30, -0.006f, paint::kWhite));
    shore.Add(Strip(track, -4.6f, 30, -0.003f, 0xffe2a0));
    art::PlaceBackdrop(set, "Shore", shore);
    for (int boat = 0; boat < 5; ++boat) {
        FloatSailboat(set, {.at = {-8 - 4 * Scatter(boat), 0, 30.0f + boat * 19}}, paint::Bright(boat));
        art::Cloud(set, {.at = {boat * 17.0f - 36, 13 + 12 * Scatter(boat + 3), 135}, .scale = 2.6f});
    }
}

void HangLights(Object& set, const art::Placement& placement, Paint color) {
    Shape arch;
    // The last point has x = 0, where the mirrored half meets this one.
    const std::vector<Vec4> half = {
        {2.8f, 0, 0, 0.07f}, {2.8f, 2.8f, 0, 0.07f}, {2, 5, 0, 0.07f}, {0, 5.9f, 0, 0.07f}};
    arch.Tube(half, color).Sides(5).Glowing().MirrorX();
    art::PlaceBackdrop(set, "NeonArch", arch, placement);
}

}  // namespace

// The spline begins kRunUp before the starting line, so that much is added: distance 0 is the line
// and -kRunUp the spline's first point. `across` is measured along the track's own right, and
// `facing` is in degrees relative to its heading, so props keep their attitude through the bends.
art::Placement Along(const Spline& track, float distance, float across, float facing) {
    const Quat heading = LookRotation(track.DirectionAt(kRunUp + distance));
    return {.at = track.PositionAt(kRunUp + distance) + heading * kRight * across,
            .facing = ToEuler(heading).y + facing};
}

Spline& Boardwalk(Object& parent) {
    Spline& track = WindingSpline(parent, "Boardwalk", 1, 60);
    Object& set = art::Scenery(track.GetObject());
    AddSea(set, track);
    Pave(set, track, 0xe4b484, {PatternKind::Planks, Paint(0xcc9868), 0.45f}, paint::kWhite);
    for (int bay = 0; bay * 7 < kFinish - 3; ++bay) {
        const float distance = bay * 7.0f;
        PlantPalm(set, Along(track, distance + 4, -3.4f, -20 - 80 * Scatter(bay)));
        // The shifted seed keeps the right-hand palms from copying the turns of the left-hand
        // ones.
        PlantPalm(set, Along(track, distance + 0.5f, 3.2f, 20 + 80 * Scatter(bay + 20)));
        BuildBeachHut(set, Along(track, distance + 4, 4.4f, -120), paint::Bright(bay));
        if (bay % 2 == 1) art::Parasol(set, Along(track, distance + 1, -3.8f), paint::Bright(bay + 2));
    }
    AddStartArch(set, track, 0);
    AddFinish(set, track);
    return track;
}

Spline& BlossomWalk(Object& parent) {
    Spline& track = WindingSpline(parent, "BlossomWalk", 2, 52);
    Object& set = art::Scenery(track.GetObject());
    art::Ground(set);
    art::Horizon(set, {.at = {0, 0, 45}}, 85);
    Pave(set, track, 0xc8c0e8, {PatternKind::Diamonds, Paint(0xb4a8dc), 0.6f}, paint::kCream);
    for (int bay = 0; bay * 4 < kEnd + 4; ++bay) {
        const float distance = bay * 4.0f;
        // Sides alternate every bay and props repeat every three, so the pattern repeats after six
        // bays, or 24 m. Lamps fall on bays 0, 3 and 6: left, right, left, 12 m apart.
        const float side = bay % 2 == 0 ? -1 : 1;
        art::Tree(set, Along(track, distance, side * (3.9f + Scatter(bay)), bay * art::kGoldenAngle),
                  bay % 3 == 2 ? paint::kLeaf : art::kBlossom);
        if (bay % 3 == 0) art::LampPost(set, Along(track, distance, side * -2.9f));
        if (bay % 3 != 0) art::Bush(set, Along(track, distance, side * -3.2f, 90), bay % 3 == 1);
    }
    AddStartArch(set, track, 3);
    AddFinish(set, track);
    return track;
}

Spline& RedCarpet(Object& parent) {
    Spline& track = WindingSpline(parent, "RedCarpet", 0.6f, 80);
    Object& set = art::Scenery(track.GetObject());
    art::Ground(set, 0x8078b8);
    Pave(set, track, 0xd04890, {PatternKind::Diamonds, Paint(0xbc3884), 0.8f}, paint::kGold);
    for (int bay = 0; bay * 6 < kEnd; ++bay) {
        const float distance = bay * 6.0f;
        for (const int side : {-1, 1}) {
            // The facing is mirrored and goes 15 degrees past square, which turns the fronts a
            // little towards whoever comes up the track. Left shops use number `bay`, right ones
            // `bay + 10`.
            Object& shop =
                art::Shop(set, Along(track, distance + 4, side * 4.6f, side * -105.0f), bay + side * 5 + 5);
            for (MeshRenderer* part : shop.FindAllInChildren<MeshRenderer>()) part->castShadows = false;
            art::Halo(set, Along(track, distance + 1, side * 2.8f).at + kUp * 2.8f, 1.6f, paint::Bright(bay));
        }
        if (distance < kFinish - 10)
            HangLights(set, Along(track, distance + 1), paint::Bright(bay).Lighter());
    }
    // Placed straight on the z axis without Along, which fits because the winding has died out
    // before the finish.
    art::Skyline(set, {.at = {0, 0, kEnd + 14}, .facing = 180});
    AddStartArch(set, track, 5);
    AddFinish(set, track);
    return track;
}

}  // namespace content::runner
