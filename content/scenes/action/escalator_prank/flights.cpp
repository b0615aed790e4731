/*
 * Builds the two flights, the three balustrades and the colliders that a falling body meets.
 * Everything is laid out from `kStep`, the offset from one step to the next, with the middle rail
 * at x = 0 and the foot of the slope at z = 0. Each flight is one mesh of steps, given to an
 * `Escalator` with its direction and speed. The colliders are separate plain boxes, so the visible
 * steps take no part in the fall.
 */
#include "content/scenes/action/escalator_prank/sets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content::escalator_prank {
namespace {

using art::Paint;
using art::Shape;

// Signed x positions of the outer rails. The sign puts a flight on its side of the middle rail,
// and the absolute value is its width.
constexpr float kLeftEdge = -1.55f;
constexpr float kRightEdge = 1.45f;
constexpr float kRun = kStep.z * kStepCount;
constexpr float kRise = kStep.y * kStepCount;
constexpr float kOverhang = 0.7f;

// A flat heart for the front of a step.
Shape RiserHeart(Paint color) {
    std::vector<Vec2> outline = {{0, -5.5f}, {5.6f, 0.4f}, {6, 3}, {4.4f, 5}, {2, 5}, {0, 3}};
    // Mirrors the right half, going back from the top. The first and last points lie on the axis
    // and are skipped, so 6 points become 10 with no duplicates.
    for (std::size_t index = outline.size() - 2; index > 0; --index)
        outline.emplace_back(-outline[index].x, outline[index].y);
    // The outline is 12 units wide, which comes to 0.126 m.
    return Shape().Extrusion(outline, 0.5f, color).Scaled(0.0105f).Glowing(0.6f);
}

Escalator& AddFlight(Object& parent, float edge, bool goesUp, Paint tread, Paint riser) {
    const float width = std::abs(edge);
    Shape step;
    // The top of the box is at height 0, so a position from `OnStep` is where feet stand.
    step.Box({width, 0.3f, kStep.z}, tread, 0).At(0, -0.15f, 0);
    step.Box({width, 0.035f, 0.05f}, 0xffe070, 0).At(0, -0.014f, 0.02f - kStep.z / 2);
    // The riser lies 2 mm in front of the box and the hearts 5 mm, so that no surfaces coincide
    // and flicker.
    step.Panel({width, kStep.y}, riser).Turned(0, 180, 0).At(0, -0.11f, -0.002f - kStep.z / 2).Glowing(0.5f);
    step.Add(RiserHeart(riser.Lighter(0.7f)))
        .At(-0.3f * width, -0.105f, -0.005f - kStep.z / 2)
        .Repeat(3, {0.3f * width, 0, 0});
    Shape steps;
    // There is one step more than the count. The up flight starts a step low, covering -1 to count
    // - 1, and the down flight covers 0 to count. Shifted by one `stepOffset`, each covers the
    // range that the other started with.
    steps.Add(step).At(OnStep(edge / 2, goesUp ? -1 : 0)).Repeat(kStepCount + 1, kStep);

    auto& flight = parent.Create(goesUp ? "EscalatorUp" : "EscalatorDown").Add<Escalator>();
    flight.steps = art::PlaceBackdrop(flight.GetObject(), "Steps", steps);
    flight.stepOffset = goesUp ? kStep : -kStep;
    flight.speed = goesUp ? 0.52f : 0.36f;
    flight.stop = true;
    return flight;
}

// A wall that follows the slope and both landings, between two heights over the steps.
Shape Band(float from, float to, float thickness, Paint color) {
    const float end = kRun + kOverhang;
    // The outline is drawn with the run along x and goes out along the lower edge and back along
    // the upper one. The quarter turn then lays the run along z.
    Shape band;
    band.Extrusion({{-kOverhang, from},
                    {0, from},
                    {kRun, kRise + from},
                    {end, kRise + from},
                    {end, kRise + to},
                    {kRun, kRise + to},
                    {0, to},
                    {-kOverhang, to}},
                   thickness, color)
        .Turned(0, -90, 0);
    return band;
}

void AddBalustrade(Object& scenery, float x) {
    constexpr Paint kRubber = 0x5a3aa0;
    constexpr float kRadius = 0.05f;
    // The rail's centre line, one radius down, so that on the level its top is at `kRailHeight`.
    constexpr float kHeight = kRailHeight - kRadius;
    Shape frame = Band(-0.7f, 0.24f, 0.13f, 0xfff6ee);
    frame.Add(Band(0.24f, 0.28f, 0.1f, 0x58f0e0)).Glowing();
    frame.Rod({0, kHeight, 0}, {0, kRise + kHeight, kRun}, kRadius, kRubber).Glossy();
    Shape newel;
    newel
        .Tube({{0, kHeight, 0, kRadius},
               {0, kHeight, -kOverhang + 0.1f, kRadius},
               {0, 0.56f, -kOverhang - 0.2f, kRadius},
               {0, 0.2f, -kOverhang + 0.1f, kRadius}},
              kRubber)
        .Glossy();
    frame.Add(newel);
    // The lower end piece, turned half round, also closes the rail at the top.
    frame.Add(newel).Turned(0, 180, 0).At(0, kRise, kRun);
    art::PlaceBackdrop(scenery, "Balustrade", frame, {.at = {x, 0, 0}});
    // Kept apart from the frame because it alone is made see-through, through its own material.
    Object& glass = art::Place(scenery, "Glass", Band(0.28f, kHeight, 0.02f, 0xa8e8ff), {.at = {x, 0, 0}});
    glass.Get<MeshRenderer>().material.color.a = 0.25f;
}

// What a rag doll tumbles down.
void AddChute(Object& parent) {
    const float slope = glm::degrees(std::atan2(kStep.y, kStep.z));
    // One step longer than the flight at each end.
    const float length = glm::length(kStep) * (kStepCount + 2);
    Object& chute = art::Group(parent, "Chute", {.at = OnStep(0, kStepCount / 2.0f), .pitch = -slope});
    auto& stairs = chute.Create("Stairs", {kLeftEdge / 2, -0.47f, 0}).Add<BoxCollider>(Vec3{3, 1, length});
    stairs.friction = 1.1f;
    // The inner faces come to x = -1.5 and -0.05, which keeps a body on the down flight.
    for (const float x : {kLeftEdge - 0.2f, 0.2f})
        chute.Create("Side", {x, 0.3f, 0}).Add<BoxCollider>(Vec3{0.5f, 1.2f, length});
    parent.Create("GroundFloor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{20, 1, 20});
}

}  // namespace

Flights BuildFlights(Object& parent) {
    Object& scenery = art::Scenery(parent, "Balustrades");
    for (const float x : {kLeftEdge, 0.0f, kRightEdge}) AddBalustrade(scenery, x);
    AddChute(parent);
    return {AddFlight(parent, kRightEdge, true, 0x8fd8f0, 0x2f9fd8),
            AddFlight(parent, kLeftEdge, false, 0xd8c4f4, 0xf078b8)};
}

}  // namespace content::escalator_prank
