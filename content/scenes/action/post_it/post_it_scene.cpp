/*
 * Builds the post-it level: a runner on a cart's track, a trampoline, a giant and the note she
 * throws onto his chest. BuildPostIt puts the game's components on one director object and links
 * them, in an order where later steps use what earlier ones made, as with the cart before its
 * rider and the runner before the cameras that follow her. The helpers then add callbacks that
 * react to level states, to the note's parent and to the runner going limp. These hold references
 * to scene objects, which must outlive them.
 */
#include "content/scenes/action/post_it/hud.h"
#include "content/scenes/action/post_it/sets.h"
#include "content/scenes/rigs.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/physics/rag_doll.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/action/postit/animation_controller.h"
#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/player_move_controller.h"
#include "game/minigames/action/postit/ragdoll_conntroller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"

// The player's ex has had himself blown up to ten times his size, and stands at the end of the track.
namespace content {
namespace {

using namespace MiniGames::PostIt;
using namespace post_it;

// All three are seen from the runner's feet.
constexpr Framing kRunView{
    .from = {-4.6f, 2.3f, -0.6f}, .towards = {4, 2.5f, 0.35f}, .fieldOfView = 68, .blendSeconds = 0.6f};
constexpr Framing kRiseView{
    .from = {-5.2f, 2.4f, -1.7f}, .towards = {1.5f, 1.2f, 0}, .fieldOfView = 58, .blendSeconds = 0.7f};
constexpr Framing kFallView{
    .from = {-3, 1.3f, -3.9f}, .towards = {0.3f, 1.6f, 0}, .fieldOfView = 52, .blendSeconds = 1.6f};

constexpr Framing kOpeningView{.from = {-3.9f, 1.5f, -0.6f}, .towards = {4, 2.2f, -0.2f}, .fieldOfView = 66};

// From where the note has landed.
constexpr Framing kNoteView{
    .from = {-12, 2, -1.5f}, .towards = {0, 2.6f, 0}, .fieldOfView = 52, .blendSeconds = 0.6f};
constexpr Vec3 kFallenViewOffset{-2.3f, 1.9f, -2.5f};

// Degrees about the vertical: 90 looks along +x, down the track, and 250 looks back and a little
// towards -z, where the opening camera stands.
constexpr float kFacingUs = 250;
constexpr float kFacingTheGiant = 90;

constexpr float kGiantScale = 9.5f;
// He faces -x, so his chest lies nearer the runner than his centre: by 0.17 * 9.5 = 1.615, at a
// height of 11.4.
constexpr Vec3 kGiantsChest{kGiantPlace.x - 0.17f * kGiantScale, 1.2f * kGiantScale, kGiantPlace.z};
constexpr float kThrowSeconds = 0.3f;
constexpr float kDeepestSag = 0.3f;
constexpr float kNoteWidth = 0.34f;
constexpr float kStuckNoteScale = 6.5f;

// The points climb from kRampStart to kTrampolineStart; halfway between the two, one lies at half
// of kTrampolineHeight. Steps of 0.25 add up exactly in floats, so no error builds up along the
// track.
std::vector<Vec3> RunUpTrack() {
    constexpr float kSpacing = 0.25f;
    // It ends just beyond the jump zone, so that it does not drag a fallen runner along.
    constexpr float kLength = kTrampolineEnd + 0.25f;
    std::vector<Vec3> points;
    for (float x = 0; x <= kLength; x += kSpacing)
        points.emplace_back(x, kTrampolineHeight * InverseLerp(kRampStart, kTrampolineStart, x), 0);
    return points;
}

const art::Person& CastRunner(Object& cart) {
    art::Look sporty = looks::Heroine();
    sporty.top = art::Top::Tee;
    sporty.bottom = art::Bottom::Shorts;
    sporty.hair = art::Hair::Ponytail;
    sporty.bottomColor = sporty.shoeColor = 0xffffff;
    const art::Person& runner = art::Woman(cart, {.facing = kFacingUs, .look = sporty});
    // Jump plays just the first 0.3 seconds of the take-off, stretched to 0.55, and Fly then has
    // the whole clip. The run is made for kTopSpeed, the end that the walk blends toward.
    runner.animator->Start("ShowNote", clips::WithFace(clips::Wave(), {.smile = 1, .angry = 0.35f}))
        .OnTrigger("Idle", clips::Idle())
        .OnTrigger("Run", clips::Walk())
        .BlendToward("Blend", clips::Run(TapTimingController::kTopSpeed))
        .OnTrigger("Jump", clips::Lasting(0.55f, clips::FirstSeconds(0.3f, clips::TakeOff())))
        .Fade(0.1f)
        .Then("Fly", clips::TakeOff())
        .OnTrigger("Post", clips::Lasting(1.2f, clips::ReachUp()))
        .OnTrigger("Win", clips::Land())
        .Fade(0.08f)
        .Then("Dance", clips::DiscoDance());
    // A small ball a metre above her feet stands for her in the jump zone, so that she enters it
    // at one point and not with a swinging arm.
    Object& marker = runner.root->Create("Marker", kUp);
    marker.tag = "Player";
    marker.Add<SphereCollider>(0.1f).isTrigger = true;
    AddRagDoll(*runner.humanoid);
    runner.root->Add<RagdollConntroller>().anim = runner.animator;
    return runner;
}

// It is written on both sides.
Object& Note(Object& hand) {
    art::Shape paper;
    paper.Box({kNoteWidth, kNoteWidth, 0.004f}, 0xffe63c, 0).Glowing(0.6f);
    // Thicker than the sheet by 0.002, so the strip shows on both sides. Its centre is half its
    // height below the top edge, at 0.145.
    paper.Box({kNoteWidth, 0.05f, 0.006f}, 0xffc820, 0).At(0, kNoteWidth / 2 - 0.025f, 0).Glowing(0.6f);
    Object& note = art::Place(hand, "Note", paper, {.at = {0, -0.03f, 0.14f}, .pitch = 90});
    for (const float facing : {0.0f, 180.0f}) {
        Object& side = art::Group(note, "Side", {.facing = facing});
        art::Decal(side, "🤡", 0.17f, {.at = {0, 0.025f, -0.006f}, .facing = 180});
        art::WorldLabel(side, "LOSER", {0, -0.11f, -0.008f}, {0.31f, 0.11f}).label.color = art::palette::kRed;
    }
    return note;
}

// From whatever height it is thrown, the note grows and flies flat onto the giant's chest, to his shock.
void DirectNote(AnimationController& animation, const art::Person& giant) {
    ParticleSystem& slap = fx::SparkleBurst(*animation.postPos, {.scale = 4});
    EachFrame(animation.GetObject(), [&, isThrown = false]() mutable {
        Object& note = *animation.post;
        // Hanging under the "Airborne" object is the sign that the note has left her hand. The
        // flag keeps the tweens from starting again in later frames.
        if (isThrown || note.Parent() != animation.game.Get()) return;
        isThrown = true;
        TweenMove(note, Axis::Y, kGiantsChest.y, kThrowSeconds);
        TweenMove(note, Axis::Z, kGiantsChest.z, kThrowSeconds);
        TweenRotateTo(note, FromEuler({0, 90, 8}), 0.2f);
        // The turn takes 0.2 seconds and the flight 0.3, so the note is flat before it lands. At
        // 6.5 times 0.34 it ends up 2.21 wide.
        TweenScale(note, kStuckNoteScale, kThrowSeconds).OnComplete(note, [&] {
            slap.Play();
            giant.face->expression = {.surprised = 1, .sad = 0.5f};
        });
    });
}

// She shows us the note, and turns to the track at the first touch.
void OpenOnTheRunner(LevelController& level, const art::Person& runner) {
    VirtualCamera& camera = AddCamera(level.GetObject(), kOpeningView);
    // Puts it ahead of the chase cameras while it is enabled, so switching it off is enough to
    // hand over to them.
    camera.priority = 1;
    level.OnLevelStateChanged.Add(camera, [&](LevelState state) {
        // The enabled check makes this a one-off, even if the level enters Run again.
        if (state != LevelState::Run || !camera.IsEnabled()) return;
        camera.SetEnabled(false);
        TweenLocalRotate(*runner.root, {0, kFacingTheGiant, 0}, 0.25f);
    });
}

// After a few steps of her dance, a last look up at her handiwork.
void AdmireNoteAfterWin(LevelController& level, Object& notePlace, const art::Person& giant) {
    VirtualCamera& camera = AddCamera(notePlace, kNoteView);
    camera.SetEnabled(false);
    level.OnLevelStateChanged.Add(camera, [&](LevelState state) {
        if (state != LevelState::Win) return;
        level.After(1.3f, [&] {
            // Replaces the whole expression, so the surprise that DirectNote gave him goes as the
            // tears come.
            giant.face->expression = {.sad = 1, .open = 0.6f, .tears = 1};
            camera.SetEnabled(true);
        });
    });
}

// She sinks with the trampoline's bed, and keeps her momentum when she goes limp. The camera then closes in.
void DirectRunner(const art::Person& runner, SkinnedMeshRenderer& bed, VirtualCamera& camera) {
    // The blend shape's weight counts up to 100: at 50 she sinks by 0.15.
    Lift(runner, [&bed] { return -kDeepestSag * bed.GetBlendShapeWeight(0) / 100; });
    ParticleSystem& dizzy = fx::Dizzy(*runner.head);
    EachFrame(*runner.root, [&] {
        // The dizzy effect doubles as the mark that her fall has been dealt with. Without that
        // check the push below would be given afresh each frame.
        if (dizzy.IsPlaying() || !runner.humanoid->isLimp) return;
        dizzy.Play();
        // Limp bones move on their own, so the camera follows the pelvis and no longer her root.
        camera.follow = camera.lookAt = runner.humanoid->GetBone(Bone::Pelvis);
        camera.followOffset = kFallenViewOffset;
        camera.lookOffset = kUp * 0.5f;
        camera.damping = 0.3f;
        for (Rigidbody* part : runner.root->FindAllInChildren<Rigidbody>()) {
            // Higher parts get more speed, so she topples forward instead of sliding: a foot at 0
            // gets 0.5 along x, a head at 1.6 gets 3.38.
            const float height = part->GetObject().Position().y - runner.root->Position().y;
            part->velocity = {0.5f + 1.8f * height, 0.6f, 0};
        }
    });
}

JumpTrigger& AddJumpZone(Scene& scene) {
    Object& zone = scene.Create("JumpZone", {(kTrampolineStart + kTrampolineEnd) / 2, 1.5f, 0});
    zone.Add<BoxCollider>(Vec3{kTrampolineEnd - kTrampolineStart, 2, 2}).isTrigger = true;
    zone.Add<PlayTutorial>();

    Object& sign = art::Group(scene, "JumpSign", {.at = zone.Position() + kUp * 1.3f, .facing = 90});
    sign.Add<JumpBoostText>().jumpBoost = art::WorldLabel(sign, "JUMP!", {}, {2.8f, 1}).root;
    return zone.Add<JumpTrigger>();
}

void AddEffects(Object& director, const art::Person& runner) {
    auto& effects = director.Add<ParticleEffectController>();
    effects.speedFx = fx::SpeedLines(*runner.root);
    effects.speedFx->burst = 12;
    effects.jumpFx = fx::Dust(*runner.root);
    auto& emoji = director.Add<EmojiController>();
    for (const char* face : {"😈", "😜", "😎"}) emoji.emoji.emplace_back(fx::Reaction(*runner.head, face));

    ParticleSystem& confetti = fx::ConfettiRain(director, {.at = {kLandingX, 4, 0}});
    director.Get<LevelController>().OnLevelStateChanged.Add(director, [&](LevelState state) {
        if (state == LevelState::Run) effects.jumpFx->Play();
        if (state == LevelState::Win) confetti.Play();
    });
}

CameraController& AddChaseCameras(Scene& scene, Object& runner) {
    // The views must stay in the order of the camera indices, as BuildPostIt picks one from this
    // list by kRiseCamera.
    CameraController& cameras = AddCameras(scene, {kRunView, kRiseView, kFallView});
    for (const Ref<VirtualCamera>& camera : cameras.virtualCameras) {
        // The offset is taken from where she stands now, so this has to run while she is still at
        // the start of the track.
        camera->FollowFromHere(runner);
        camera->damping = 0.06f;
    }
    return cameras;
}

}  // namespace

void BuildPostIt(Scene& scene) {
    Object& director = scene.Create("Level");
    auto& level = director.Add<LevelController>();
    BuildFairground(scene);
    SkinnedMeshRenderer& bed = BuildTrampoline(scene);
    director.Add<Tranboline>().mesh = bed;

    auto& taps = director.Add<TapTimingController>();
    taps.cart = AddCart(scene, "Cart", RunUpTrack());
    taps.jumpTrigger = AddJumpZone(scene);
    const art::Person& runner = CastRunner(taps.cart->GetObject());
    const art::Person& giant =
        art::Man(scene, {.at = kGiantPlace, .facing = -90, .scale = kGiantScale, .look = looks::Boyfriend()});
    giant.animator->Start("Smug", clips::HandsOnHips());
    level.cameraController = AddChaseCameras(scene, *runner.root);

    auto& animation = director.Add<AnimationController>();
    animation.animator = runner.animator;
    animation.post = Note(*runner.rightHand);
    animation.postPos = scene.Create("NoteTarget", kGiantsChest);
    animation.game = scene.Create("Airborne");

    auto& move = director.Add<PlayerMoveController>();
    // Read as time, value and slope, the two keys give 2t - t * t: she rises like a thrown body,
    // quick at first and slowing to rest at the top. Halfway through the time she has 0.75 of the
    // height.
    move.JumpEase = {{{0, 0, 2}, {1, 1, 0}}};
    move.cameraController = level.cameraController;
    move.player = runner.root;
    move.game = animation.game;
    move.aimIK = runner.root->Add<AimIk>();
    move.aimIK->target = giant.head;
    // Set back by the length of the fall, so that she comes down at kLandingX, where the confetti
    // rains.
    const float apexX = kLandingX - PlayerMoveController::kFallDistance;
    // Waypoints are kept by position, from the foot of the ramp to the apex, and a new one in
    // between would shift the rest. They share one height, so only x tells them apart.
    for (const float x : {kRampStart, kTrampolineStart, 13.5f, 15.0f, kTrampolineEnd, apexX})
        move.pos.emplace_back(scene.Create("Waypoint", {x, kTrampolineHeight, 0}));

    AddEffects(director, runner);
    DirectNote(animation, giant);
    OpenOnTheRunner(level, runner);
    AdmireNoteAfterWin(level, *animation.postPos, giant);
    DirectRunner(runner, bed, *level.cameraController->virtualCameras[kRiseCamera]);
    AddHud(scene, level);
}

}  // namespace content
