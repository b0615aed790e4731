/*
 * Puts the player on the ride and describes the characters that she can appear as. A `Template`
 * holds a builder that makes the person, sets up the animator and the face, and gathers the parts
 * that the rules need in `PlayerVisuals`. `CastPlayer` records her in `humans`, has her turn when
 * the level starts, and holds back her gaze until that turn is under way.
 */
#include "content/scenes/action/escalator_prank/cast.h"
#include "engine/animation/humanoid.h"

namespace content::escalator_prank {
namespace {

// The ways that she faces before the ride and during it.
constexpr float kShowingOff = -160;
constexpr float kRiding = -45;

// A hold on the chest bone, so that it follows the body's animation. Position and palm are written
// for one side and mirrored for the other.
Object& ShoulderHold(const art::Person& person, Side side) {
    Object& place =
        person.humanoid->GetBone(Bone::Chest).Create("Hold", Mirrored(side, Vec3{-0.17f, 0.02f, 0.06f}));
    place.SetLocalRotation(Mirrored(side, PalmFacing({0.1f, 0.5f, -1}, kRight)));
    return place;
}

Template Character(const art::Look& look) {
    // The look is captured by value, because the builder can run after the parameter is gone.
    return {"Character", [look](Object& holder) {
                const art::Person& person = art::Someone(holder, {.look = look});
                // The blown kiss leads on to "Banana" only while the `banana` parameter is 1.
                person.animator->Start("Idle", clips::HandOnHip())
                    .OnTrigger("flirt", "Blow_Kiss", clips::Lasting(1.4f, clips::BlowKiss()))
                    .State("Banana", clips::FirstSeconds(1, clips::Flirt()))
                    .Transition({.from = "Blow_Kiss",
                                 .to = "Banana",
                                 .when = {Condition::Equals("banana", 1)},
                                 .exitTime = 0.95f})
                    .OnTrigger("oops", clips::Facepalm());
                person.face->MapBlendShape(1, {.smile = 0.6f})
                    .MapBlendShape(4, {.blink = 0.2f})
                    .MapBlendShape(11, {.kiss = 0.8f});

                Object& root = *person.root;
                auto& visual = root.Add<rules::PlayerVisiuals>();
                visual.bipedIK = root.Add<FullBodyIk>();
                visual.lookAtIK = root.Add<LookAtIk>();
                visual.interactionSystem = root.Add<HandInteractions>();
                visual.animator = person.animator;
                visual.skinnedMeshRenderer = person.skin;
                visual.head = person.head;
                visual.mouth = person.humanoid->Lips();
                // Both fields for a hand share one hold, so moving it moves the target of both.
                visual.touchTargetLeftHand = visual.touchTargetLeftHand2 = ShoulderHold(person, Side::Left);
                visual.touchTargetRightHand = visual.touchTargetRightHand2 =
                    ShoulderHold(person, Side::Right);
            }};
}

}  // namespace

void CastPlayer(Object& ride, rules::HumanController& humans) {
    auto& player =
        art::Group(ride, "Player", {.at = {kLane, 0, 0}, .facing = kShowingOff}).Add<rules::Player>();
    player.sellectedCharacter = rules::Player::Char::Woman;
    player.visuals = {Character(looks::Boyfriend()), Character(looks::Heroine())};
    // Both groups carry just a facing. At -108 she looks across at the down flight and slightly
    // down the slope.
    player.turnRotation = art::Group(ride, "Flirting", {.facing = -108});
    player.turnBackPos = art::Group(ride, "Riding", {.facing = kRiding});
    player.humanController = humans;
    humans.player = player;

    // The level controller must already be on the same object as `humans`.
    humans.GetObject().Get<rules::LevelController>().OnLevelStateChanged.Add(
        player, [&player](rules::LevelState state) {
            if (state == rules::LevelState::Start) player.TurnBack();
        });
    // She has eyes only for us until she has turned to ride.
    EachFrame(player.GetObject(), [&player, hasTurned = false]() mutable {
        // Her forward z is about -0.94 at the start and 0.71 when riding, and it passes -0.5 at a
        // facing of -120. The flag is never cleared, so later turns leave the gaze on.
        hasTurned |= player.GetObject().Forward().z > -0.5f;
        player.lookAtIK->SetEnabled(hasTurned);
    });
}

}  // namespace content::escalator_prank
