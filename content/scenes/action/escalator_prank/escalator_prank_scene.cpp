/*
 * Assembles the level: the rule components on one director, the mall and its flights, then the
 * ride with its cameras, the people, the effects and the trigger zones. `humans` is the shared
 * record that the casting steps fill and the later steps read, so their order matters. The player,
 * the cameras and two of the zones hang on the ride, which the up flight carries. The zones at the
 * top and the bottom stay where they are in the scene.
 */
#include "content/scenes/action/escalator_prank/cast.h"
#include "engine/physics/collider.h"
#include "game/minigames/action/escalatorprank/charakters.h"
#include "game/minigames/action/escalatorprank/escalators.h"
#include "game/minigames/action/escalatorprank/game_events.h"
#include "game/minigames/action/escalatorprank/triggers.h"

// The player rides up on the right while the others come down on the left. The cameras ride with her.
namespace content {
namespace {

using namespace escalator_prank;

constexpr Framing kRideView{.from = {-0.7f, 2.7f, -5}, .towards = {-0.15f, 1.85f, 1}, .fieldOfView = 50};
constexpr Framing kTouchView{
    .from = {-0.5f, 2.4f, -4.5f}, .towards = {-0.25f, 1.5f, 0.2f}, .fieldOfView = 46, .blendSeconds = 0.3f};
constexpr Framing kCoupleView{
    .from = {-0.5f, 2.2f, -5.9f}, .towards = {-0.15f, 1.35f, 0}, .fieldOfView = 48, .blendSeconds = 0.5f};
constexpr Framing kFlirtView{
    .from = {1, 2, -5.2f}, .towards = {0.1f, 1.15f, 0}, .fieldOfView = 46, .blendSeconds = 0.7f};

// So far up that the escalators halt short of it after even the latest touch.
constexpr float kEndStep = 16.5f;

Object& AddZone(Object& parent, std::string name, Vec3 at, Vec3 size) {
    Object& zone = parent.Create(std::move(name), at);
    zone.Add<BoxCollider>(size).isTrigger = true;
    return zone;
}

}  // namespace

void BuildEscalatorPrank(Scene& scene) {
    Object& director = scene.Create("Level");
    auto& level = director.Add<rules::LevelController>();
    auto& humans = director.Add<rules::HumanController>();
    director.Add<rules::GameEvents>();

    BuildMall(scene);
    const Flights flights = BuildFlights(scene);
    auto& escalators = director.Add<rules::Escalators>();
    escalators.escalatorUp = flights.up;
    escalators.escalatorDown = flights.down;

    Object& ride = scene.Create("Ride", OnStep(0, kPlayerStep));
    flights.up.riders = {ride};
    // The ride and flirt views fill two places each, so the six entries come from four framings.
    level.cameraController =
        AddCameras(ride, {kRideView, kTouchView, kRideView, kCoupleView, kFlirtView, kFlirtView});
    // She has to come first, since the passers-by look up her ride and hook their hands to her.
    CastPlayer(ride, humans);
    CastPassersBy(scene, flights.down, humans);
    AddEffects(scene, humans);
    AddKissCloseUp(ride, humans);

    // Covers the men's lane from about 0.2 to 1.05 m ahead of her, so a man coming down leaves it
    // just before he is level with her.
    AddZone(ride, "Reach", {-kLane, 1, 0.62f}, {1, 3, 0.85f}).Add<rules::TouchTrigger>().tutorial =
        AddHud(scene, humans);
    // A small probe in her own lane. It starts on step 2 and would have to climb 14.5 steps to
    // meet the "End" zone.
    AddZone(ride, "Rider", {kLane, 1, 0}, Vec3{0.1f}).Add<rules::EndT>();
    AddZone(scene, "Top", OnStep(kLane, kEndStep) + kUp, {0.5f, 2, 0.2f}).tag = "End";
    AddZone(scene, "Bottom", {-kLane, 1, -0.1f}, {1, 2, 0.3f}).Add<rules::GetDownTrigger>();

    // This comes last because `manImg` is filled while the HUD is built, and `front()` needs an
    // entry. The two positions are set when the husband is cast.
    auto& husband = humans.man->GetObject().Add<rules::Charakters>();
    husband.kissingRig = humans.kissingRig;
    husband.picture = humans.manImg.front();
    husband.positions = {humans.man->jumpPos, humans.man->getDownPos};
}

}  // namespace content
