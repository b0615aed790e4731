/*
 * Sets up a lane down which a woman walks towards a robot, with signs that tell the player when to
 * stop. BuildRedLightGreenLight dresses the set, then gives a Robot component its animator, a tune
 * made of sine waves and the walker's movement. Direct reads that component every frame and turns
 * its state and the position in the tune into a word, a lamp colour and the ending. The walker
 * must be cast before the camera is added, since the camera follows the object her movement holds.
 */
#include "content/scenes/stage.h"
#include "engine/physics/collider.h"
#include "game/minigames/action/redlightgreenlight/robot.h"

// A fairground lane. At its far end a tin robot hums a tune with its head turned away.
namespace content {
namespace {

using namespace MiniGames::RedLightGreenLight;
using art::Shape;
namespace paint = art::paint;

constexpr float kLaneLength = 12;
constexpr float kWalkSpeed = 1.3f;
constexpr float kBeatSeconds = 0.25f;
// The lamp turns amber this long before the tune ends.
constexpr float kWarningSeconds = 0.9f;

// A skipping tune on a toy piano, which climbs at its end to say that time is nearly up.
std::shared_ptr<const AudioClip> Jingle() {
    struct Note {
        float semitonesAboveC;
        float beats;
    };
    // 13 beats of 0.25 s make a clip of 3.25 s, so the lamp turns amber at 2.35 s, shortly before
    // the last three notes climb.
    constexpr Note kTune[] = {{4, 1.5f}, {0, 0.5f}, {9, 1}, {7, 1},     {2, 1.5f},  {5, 0.5f}, {11, 1},
                              {9, 1},    {4, 1},    {8, 1}, {11, 0.5f}, {14, 0.5f}, {16, 2}};
    constexpr float kHertzOfC = 523.25f;
    auto clip = std::make_shared<AudioClip>();
    for (const Note& note : kTune) {
        // In radians per second, since it goes into sin with a time in seconds. Twelve semitones
        // double it: 9 above C gives 523.25 * 2^0.75, about 880 Hz.
        const float pitch = art::kFullTurn * kHertzOfC * std::exp2(note.semitonesAboveC / 12);
        const float length = note.beats * kBeatSeconds;
        for (int sample = 0; sample < length * kSampleRate; ++sample) {
            const float time = static_cast<float>(sample) / kSampleRate;
            // Swells for 5 ms, then falls in a straight line to 0 as the note ends, so that notes
            // join without a click. With the overtone at 0.3 the sum stays within 0.3 * 1.3 =
            // 0.39.
            const float loudness = 0.3f * Clamp01(time * 200) * (1 - time / length);
            clip->samples.push_back(loudness * (std::sin(pitch * time) + 0.3f * std::sin(3 * pitch * time)));
        }
    }
    return clip;
}

void DressFairground(Scene& scene) {
    Object& set = art::Scenery(scene);
    art::Light(set);
    art::Ground(set);
    art::Horizon(set);
    art::Path(set, {.at = {0, 0, 4}}, {3.4f, 24}, 0x88b8f0);
    art::PlaceBackdrop(set, "Goal", Shape().Flat({3.3f, 0.8f}, paint::kWhite),
                       {.at = {0, 0.01f, kLaneLength - 0.8f}},
                       {PatternKind::Checker, art::palette::kInk, 0.4f});
    for (int bay = 0; bay < 5; ++bay) {
        for (const int side : {-1, 1}) {
            const float z = 1.5f + bay * 4;
            art::Tree(set, {.at = {side * 4.2f, 0, z + 3}}, bay % 2 == 0 ? art::kBlossom : paint::kLeaf);
            art::Balloons(set, {.at = {side * 2.1f, 0, z}}, bay + side + 1);
            art::Flowers(set, {.at = {side * 2.2f, 0, z + 2}, .scale = 1.3f}, bay);
        }
    }
    // 1 deep about 12.5, so its near face stands at the end of the lane, just past the chequered
    // strip.
    scene.Create("Barrier", {0, 1, kLaneLength + 0.5f}).Add<BoxCollider>(Vec3(6, 4, 1));
}

// Turns the child called "Head" from one yaw to another in 0.2 s. The name must match the object
// BuildTinRobot places, or the track has nothing to turn.
Clip HeadTurn(float from, float to) {
    const PropertyTrack turn{.property = PropertyTrack::Property::Rotation,
                             .keys = {{0, {0, from, 0}}, {0.2f, {0, to, 0}}},
                             .child = "Head"};
    return {.length = 0.2f, .tracks = {turn}};
}

Object& BuildTinRobot(Scene& scene) {
    constexpr art::Paint kTin = 0x38c4c8;
    Shape body;
    body.Block({0.36f, 0.2f, 0.55f}, 0xff5c5c, 0.08f).At(0.26f, 0, 0.05f).MirrorX();
    body.Cylinder(0.11f, 0.4f, paint::kSteel).At(0.26f, 0.15f, 0).MirrorX();
    body.Block({1, 0.85f, 0.65f}, kTin, 0.14f).At(0, 0.5f, 0).Glossy();
    body.Tube({{0.5f, 1.15f, 0, 0.08f}, {0.78f, 1.05f, 0, 0.08f}, {0.9f, 1.4f, 0.1f, 0.08f}}, paint::kSteel)
        .MirrorX();
    body.Ball(0.15f, 0xff5c5c).At(0.9f, 1.48f, 0.1f).MirrorX();
    body.Cylinder(0.14f, 0.15f, paint::kSteel).At(0, 1.33f, 0);
    Object& robot =
        art::Place(scene, "Robot", body, {.at = {0, 0, kLaneLength + 1.5f}, .facing = 180, .scale = 1.9f});

    Shape head;
    head.Block({0.9f, 0.66f, 0.66f}, kTin.Lighter(), 0.14f).Glossy();
    head.Ball({0.16f, 0.16f, 0.06f}, paint::kWhite).At(0.2f, 0.4f, 0.33f).Glowing(0.7f).MirrorX();
    head.Ball({0.08f, 0.08f, 0.04f}, art::palette::kInk).At(0.19f, 0.37f, 0.38f).MirrorX();
    head.Box({0.07f, 0.1f, 0.04f}, paint::kWhite).At(-0.18f, 0.13f, 0.33f).Repeat(5, {0.09f, 0, 0});
    head.Ball(0.12f, paint::kGold).At(0.46f, 0.33f, 0).MirrorX();
    head.Rod({0, 0.6f, 0}, {0, 0.9f, 0}, 0.025f, paint::kSteel);
    head.Ball(0.08f, 0xff5c5c).At(0, 0.92f, 0);
    head.Box({0.5f, 0.05f, 0.03f}, kTin.Darker()).At(0, 0.2f, -0.33f).Repeat(3, {0, 0.12f, 0});
    // An object of its own, so that the animator can turn it without the body. Its face is
    // modelled towards +z like the robot's front, so a yaw of 0 looks at the player and 180 away.
    art::Place(robot, "Head", head, {.at = {0, 1.45f, 0}});
    // One trigger works both ways: the first "Look" leaves Count for Inspect, the next returns.
    // The clip of one state starts at the yaw where the other's ends, so there is no jump for a
    // fade to hide.
    robot.Add<Animator>()
        .Start("Count", HeadTurn(0, 180))
        .State("Inspect", HeadTurn(180, 0))
        .Transition({.from = "Count", .to = "Inspect", .when = {Condition::Trigger("Look")}, .fade = 0})
        .Transition({.from = "Inspect", .to = "Count", .when = {Condition::Trigger("Look")}, .fade = 0});
    return robot;
}

PlayerMovement& CastWalker(Scene& scene) {
    const art::Person& walker = art::Woman(scene, {.look = looks::Heroine()});
    walker.animator->Start("Move", clips::Idle()).BlendToward("Speed", clips::Sneak(kWalkSpeed));
    walker.root->Add<CapsuleCollider>(0.3f, 1.6f).center = {0, 0.9f, 0};
    auto& movement = walker.root->Add<PlayerMovement>();
    movement.player = walker.root;
    movement.animatorRef = walker.animator;
    movement.movementSpeed = kWalkSpeed;
    movement.playerRb = walker.root->Add<Rigidbody>();
    movement.playerRb->useGravity = false;
    // Else a knock against the barrier could tip her over.
    movement.playerRb->freezeRotation = true;
    // Nothing else brakes her.
    movement.playerRb->linearDamping = 0.9999f;
    return movement;
}

// The lamp on the robot's chest and its word of command; and the puff in which a caught player vanishes.
void Direct(Scene& scene, const Robot& robot) {
    Object& hud = art::Hud(scene);
    Object& task = art::TaskBanner(hud, "🚦", "Hold to walk on green!").root;
    Object& caught = art::PopInBanner(hud, "Caught! 🤖", art::Tone::Red, {.at = {0, -120}}).root;
    Text& command = art::Label(hud, "", {.anchor = anchor::kTop, .at = {0, -130}}, 64);
    auto& lamp = art::PlaceBackdrop(robot.GetObject(), "Lamp",
                                    Shape().Ball({0.3f, 0.3f, 0.08f}, paint::kWhite).Glowing(),
                                    {.at = {0, 0.93f, 0.33f}})
                     .Get<MeshRenderer>();
    ParticleSystem& puff = fx::Smoke(scene);
    // Runs after Direct has returned, so what it captures must outlive the call. These names are
    // themselves references to objects made elsewhere; a plain local captured this way would
    // dangle.
    EachFrame(robot.GetObject(), [&] {
        const AudioSource& tune = *robot.jingleSource;
        const bool isLooking = robot.State() == RobotStates::Inspecting;
        const bool isEnding = tune.Position() > tune.clip->Length() - kWarningSeconds;
        // Looking outranks ending, so amber cannot show while the robot watches, wherever the tune
        // stands.
        command.text = isLooking ? "Freeze!" : isEnding ? "Careful..." : "Go!";
        command.color = lamp.material.color = isLooking  ? art::palette::kRed
                                              : isEnding ? art::palette::kGold
                                                         : art::palette::kLime;
        // While she is there the puff keeps up with her, so once player is empty it goes off where
        // she last stood.
        if (robot.player) {
            puff.GetObject().SetPosition(robot.player->player->Position() + kUp);
        } else if (task.IsActive()) {
            // Hiding the task also marks the catch as shown, which keeps the puff and the banner
            // from starting again in the next frame.
            task.SetActive(false);
            puff.Play();
            TweenScale(caught, 1, 0.4f).Ease(Ease::OutBack);
        }
    });
}

}  // namespace

void BuildRedLightGreenLight(Scene& scene) {
    DressFairground(scene);
    Object& tinRobot = BuildTinRobot(scene);
    auto& robot = tinRobot.Add<Robot>();
    robot.robotAnimator = tinRobot.Get<Animator>();
    robot.startInspectionTime = 2;
    robot.jingleSource = tinRobot.Add<AudioSource>();
    robot.jingleSource->clip = Jingle();
    robot.jingleSource->playOnAwake = true;
    robot.player = CastWalker(scene);
    AddCamera(scene, {.from = {0.7f, 3, -6.8f}, .towards = {0, 1.3f, 3}, .fieldOfView = 46})
        .FollowFromHere(*robot.player->player);
    Direct(scene, robot);
}

}  // namespace content
