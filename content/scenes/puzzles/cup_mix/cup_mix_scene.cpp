/*
 * Puts together the cup-mixing level: two sets, the cameras, the cast, the texts on the screen,
 * and three cups with a pill. After the build, most of the work here is done by per-frame watches,
 * which read the level's state, the cast's effects or the cups and then move, show or hide things
 * to match. BuildCupMix joins the parts through fields of the level, the mixer and the cups.
 * AddCups hands level.characters and level.TutorialOnce on to the cups as it runs, so AddCast and
 * AddHint must have filled them before it.
 */
#include "content/scenes/puzzles/cup_mix/cast.h"
#include "content/scenes/puzzles/cup_mix/sets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/minigames/puzzles/cupmix/game_play.h"

// A party table with three cups on it, and the player and a couple behind it.
namespace content {
namespace {

using namespace MiniGames::CupMix;
using namespace cup_mix;

constexpr Framing kCompanyView{.from = {0, 2.7f, -5.6f}, .towards = {0, 1.15f, 0}, .fieldOfView = 34};
constexpr Framing kCupsView{.from = {0, 3.6f, -4.6f}, .towards = {0, 1.27f, 0}, .fieldOfView = 34};
constexpr Framing kNapView{.from = {-0.05f, 2.4f, -5.1f}, .towards = {-0.05f, 1.25f, 0}, .fieldOfView = 34};
// Stands 1.3 further back than kNapView and sees two degrees wider.
constexpr Framing kGetawayView{.from = {-0.24f, 3, -6.4f}, .towards = {-0.24f, 1.1f, 0}, .fieldOfView = 36};

// Also the width of a cup's collider, so the touch areas of neighbours meet without overlapping.
constexpr float kCupSpacing = 0.48f;
constexpr float kCupsZ = -0.19f;
// The cups are larger than life until they are handed out.
constexpr float kCupMagnification = 1.45f;
// Slow enough for the eye to follow.
constexpr float kSecondsPerMove = 0.34f;

Object& OnTable(Object& parent, std::string name, float x, float z, float height = 0) {
    return parent.Create(std::move(name), {x, kTableTop + height, z});
}

// Once it is handed out, a cup shrinks to life size and offers its side to the hand that comes for it: the
// man's right, or a woman's left.
void PrepareForHand(const Cup& cup) {
    InteractionObject& handle = *cup.interactionObject;
    // This is called on each frame but does its work once: it waits until leftInteraction is set,
    // and the grip made below then stops later calls.
    if (!cup.charakters->leftInteraction || handle.grip) return;
    const Vec3 outward = cup.charakters->leftInteraction == cup.interactionObject ? -kRight : kRight;
    handle.grip = handle.GetObject().Create("Grip", outward * 0.07f + kUp * 0.12f);
    handle.grip->SetRotation(LookRotation(-kForward, outward));
    // While the holder is at kRestingScale, the model goes from 1.45 / kRestingScale to 1 /
    // kRestingScale, which is from 1.45 to 1 in the scene.
    TweenScale(handle.GetObject(), 1 / Cup::kRestingScale, 0.5f);
}

Cup& AddCup(Scene& scene, float x) {
    Object& holder = OnTable(scene, "Cup", x, kCupsZ);
    // What hangs under the holder is divided by this scale, which cancels it: the collider
    // measures 0.48 by 0.45 by 0.2 in the scene, and the cup 1.45 times life size, whatever the
    // resting scale is.
    holder.SetLocalScale(Cup::kRestingScale);
    // Far larger than the cup, for a thumb.
    holder.Add<BoxCollider>(Vec3(kCupSpacing, 0.45f, 0.2f) / Cup::kRestingScale).center.y =
        0.1f / Cup::kRestingScale;

    auto& cup = holder.Add<Cup>();
    Object& model = PartyCup(holder, {.scale = kCupMagnification / Cup::kRestingScale}).cup;
    cup.interactionObject = model.Add<InteractionObject>();
    cup.interactionObject->holdSeconds = 0.45f;
    cup.interactionObject->releaseSeconds = 0.3f;
    EachFrame(holder, [&cup] { PrepareForHand(cup); });
    return cup;
}

void AddPill(Scene& scene, CupMixer& mixer) {
    // One object fills both fields. It starts at scale 0, so the pill stays unseen until this
    // holder grows, and the model's 1 / kPillScale gives it its modelled size when the holder
    // reaches kPillScale.
    mixer.drug = mixer.drugObj = OnTable(scene, "SleepingPill", -0.3f, -0.2f, 0.5f);
    mixer.drug->SetLocalScale(0);
    Pill(*mixer.drug).SetLocalScale(1.0f / CupMixer::kPillScale);
    // The mark is no child of the pill, so it follows the position without taking on the scale. It
    // is hidden while the pill is inactive or scaled to nothing.
    Object& label = art::EmojiMark(scene.Create("PillMark"), "💤", {0, 0.03f, 0});
    EachFrame(mixer.GetObject(), [&label, &pill = *mixer.drug] {
        label.Parent()->SetPosition(pill.Position());
        label.SetActive(pill.IsActive() && pill.LocalScale().x > 0);
    });
    // The rim of a magnified cup is 0.2 * 1.45 = 0.29 above the table, so 0.48 is well clear of it
    // and 0.25 is just below it.
    mixer.drugPos1 = OnTable(scene, "OverTheCup", 0, kCupsZ, 0.48f);
    mixer.drugPos2 = OnTable(scene, "InTheCup", 0, kCupsZ, 0.25f);
    mixer.splash = fx::Splash(*mixer.drugPos2, {.scale = 0.5f}, Color::Hex(0xb070ff));
}

CupMixer& AddCups(Scene& scene, const LevelController& level) {
    auto& mixer = scene.Create("CupMixer").Add<CupMixer>();
    Cup& left = AddCup(scene, -kCupSpacing);
    Cup& target = AddCup(scene, 0);
    Cup& right = AddCup(scene, kCupSpacing);
    mixer.cup1 = left;
    mixer.targetCup = target;
    mixer.cup2 = right;
    mixer.holdPos = OnTable(scene, "Aside", 0, -0.49f);
    mixer.speed = kSecondsPerMove;
    AddPill(scene, mixer);

    auto& poser = mixer.GetObject().Add<CupPoser>();
    poser.playerPos = OnTable(scene, "PlayersCup", -0.5f, 0.12f);
    poser.leftPos = OnTable(scene, "HisCup", -0.1f, 0.12f);
    poser.rightPos = OnTable(scene, "HerCup", 0.72f, 0.12f);
    // A cup's cup1 and cup2 are the other two cups, sorted by who gets them, while the mixer's
    // cup1 and cup2 are the outer cups by place.
    const auto wire = [&](Cup& cup, Cup& forPlayer, Cup& forMan) {
        cup.cup1 = forPlayer;
        cup.cup2 = forMan;
        cup.cupPoser = poser;
        cup.charakters = level.characters;
        cup.tutorialOnce = level.TutorialOnce;
    };
    // After a wrong choice, the pill must come to the player.
    wire(left, target, right);
    wire(right, target, left);
    // With the pill's own cup chosen, neither of the others holds the pill, so the rule above
    // leaves their order free.
    wire(target, left, right);
    target.isTaregt = true;
    return mixer;
}

// The hint's stops keep to the cups on any screen.
void AddHint(Object& hud, LevelController& level) {
    // The watch outlives this call, so it keeps x by value. It projects the point anew on each
    // frame, because the view of the cups changes with the camera and the screen.
    const auto stopAt = [&hud](float x) -> Object& {
        Object& stop = hud.Create("HintStop");
        EachFrame(stop, [&stop, x] {
            const Vec2 pixels = Camera::Main()->WorldToScreenPoint({x, kTableTop + 0.05f, kCupsZ});
            stop.SetPosition({ScreenToCanvas(pixels), 0});
        });
        return stop;
    };
    level.tutPosS = stopAt(-kCupSpacing);
    level.tutPosM = stopAt(0);
    level.tutPosE = stopAt(kCupSpacing);
    level.TutorialOnce = art::TutorialOnceHand(hud);
    // During the mixing the hand keeps to the left stop. In other states this watch leaves it
    // where it is.
    EachFrame(hud, [&level] {
        if (level.State() == LevelState::Mix)
            level.TutorialOnce->GetObject().SetPosition(level.tutPosS->Position());
    });
}

void AddTaskLine(Object& hud, const LevelController& level) {
    const art::Caption task = art::TaskBanner(hud, "😴", "Tap to mix the cups!");
    EachFrame(hud, [&level, task] {
        if (level.State() == LevelState::Mix) task.label.text = "Follow the sleeping pill!";
        if (level.State() == LevelState::Sellect) task.label.text = "Which cup has the pill?";
        // Relies on the order of LevelState: the line shows up to and including Sellect, and hides
        // in whatever comes after.
        task.root.SetActive(level.State() <= LevelState::Sellect);
    });
}

void AddWrongCupBanner(Object& hud, const Charakters& cast) {
    Object& banner = art::PopInBanner(hud, "Wrong cup! 😴", art::Tone::Red, art::kHighBanner).root;
    EachFrame(hud, [&cast, &banner, hasShown = false]() mutable {
        // The exchange is reached only while omg plays. It returns the old value, so the first
        // time it lets the banner pop up, and from then on it holds it back.
        if (cast.PlayerVisual->omg->IsPlaying() && !std::exchange(hasShown, true)) MiniGames::PopUp(banner);
    });
}

// Pulls back once the rival sleeps, to make room for the run round the table.
void AddGetawayCamera(Scene& scene, const Charakters& cast) {
    VirtualCamera& camera = AddCamera(scene, kGetawayView);
    camera.SetEnabled(false);
    EachFrame(camera.GetObject(), [&] {
        // Both must hold on the same frame. Nothing here switches the camera off again.
        if (cast.RightVisual->animator->IsIn("Asleep") && cast.PlayerVisual->evil->IsPlaying())
            camera.SetEnabled(true);
    });
}

}  // namespace

void BuildCupMix(Scene& scene) {
    auto& level = scene.Create("Level").Add<LevelController>();
    level.envos = {Variant(scene, "BeachBar"), Variant(scene, "Lounge")};
    BuildBeachBar(*level.envos[0]);
    BuildLounge(*level.envos[1]);
    // The getaway view is not among the controller's cameras; its own watch switches it on.
    level.cameraController = AddCameras(scene, {kCompanyView, kCupsView, kNapView});
    level.characters = AddCast(scene);
    AddGetawayCamera(scene, *level.characters);

    Object& hud = art::Hud(scene);
    AddTaskLine(hud, level);
    AddHint(hud, level);
    level.perfect = art::PopInBanner(hud, "Nap time! 💤", art::Tone::Green, art::kHighBanner).root;
    AddWrongCupBanner(hud, *level.characters);

    level.gamePlay = scene.Create("GamePlay").Add<GamePlay>();
    level.gamePlay->cupMixer = AddCups(scene, level);
}

}  // namespace content
