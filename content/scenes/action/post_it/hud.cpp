/*
 * Puts up the interface of the post-it level and keeps it in step with the game. Two routes feed
 * it: a callback run each frame reads the level's current state for the task, hints and advice,
 * while state changes show or hide the boost bar and bring in the ending's banner. The bar's
 * marker, zone and colliders are handed to the game's own tap components.
 */
#include "content/scenes/action/post_it/hud.h"

#include "engine/physics/collider.h"
#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/panels.h"
#include "game/minigames/action/postit/player_move_controller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"

namespace content::post_it {
namespace {

using namespace MiniGames::PostIt;

constexpr float kBarWidth = 260;
constexpr float kSweepSeconds = 0.9f;

// Works for a fader type that has a canvasGrpup field. The group starts at alpha 0, so the panel
// stays unseen until something raises it.
template <class Fader>
Fader& AddHiddenPanel(Object& hud, std::string name, Vec2 at) {
    Object& panel = AddRect(hud, std::move(name), {.anchor = anchor::kBottom, .at = at});
    auto& fader = panel.Add<Fader>();
    fader.canvasGrpup = panel.Add<CanvasGroup>();
    fader.canvasGrpup->alpha = 0;
    return fader;
}

// It stays faded out, as nothing in this scene pumps it.
void AddPowerSlider(Object& hud) {
    auto& slider = AddHiddenPanel<JumpSliderBase>(hud, "PowerSlider", {0, 180});
    Object& panel = slider.GetObject();
    art::Panel(panel, {.size = {kBarWidth + 10, 28}}, art::Tone::Dark, 14);
    slider.fillArea = AddPanel(panel, "Fill", {.size = {kBarWidth, 18}}, {.radius = 9});
    slider.fillArea->color = art::palette::kYellow;
    slider.fillArea->SetFillAmount(0);
    panel.Add<JumpPowerCountDown>();
}

// A marker sweeps to and fro over the tap zone.
TapTimingBase& AddBoostBar(Object& hud) {
    auto& panel = AddHiddenPanel<TapTimingBase>(hud, "BoostBar", {0, 78});
    Object& bar = panel.GetObject();
    art::Panel(bar, {.size = {kBarWidth + 30, 28}}, art::Tone::Dark, 14);

    constexpr Vec2 kZone{90, 22};
    Image& zone = AddPanel(bar, "TapZone", {.size = kZone}, {.radius = 8});
    zone.GetObject().Add<BoxCollider2D>(kZone);
    zone.GetObject().Add<TapTrigger>();
    auto& flash = zone.GetObject().Add<ClickAreaColor>();
    flash.ClickAreaImg = zone;
    flash.normal = zone.color = art::palette::kGreen;
    flash.clicked = art::palette::kYellow;

    Object& marker = art::Icon(bar, "⚡", {.at = {-kBarWidth / 2, 0}, .size = {42, 42}}).GetObject();
    marker.tag = "Player";
    marker.Add<BoxCollider2D>(Vec2{10, 10});
    auto& sweep = bar.Add<TapUIController>();
    sweep.tapButton = {marker};
    // Shares the marker's parent, so that its local x can serve as the goal of the tween below.
    sweep.endPos = bar.Create("SweepEnd", {kBarWidth / 2, 0, 0});
    sweep.moveTime = kSweepSeconds;
    // InOutSine is fastest in the middle, where the zone lies. The marker runs from -130 to 130 in
    // 0.9 seconds, and its centre is over the 90 wide zone for only about 0.2 of them.
    TweenLocalMove(marker, Axis::X, sweep.endPos->LocalPosition().x, sweep.moveTime)
        .Ease(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
    return panel;
}

// The tap controller's current instance must exist whatever the state, as it is fetched first; the
// move controller's is needed while jumping. During the run, canJump and the cart's speed choose
// the words: with canJump set, a rolling cart calls for letting go and a standing one for a tap.
const char* Advice(LevelState state) {
    const TapTimingController& taps = *TapTimingController::current;
    if (state == LevelState::Jumping) return PlayerMoveController::current->win ? "" : "Tap to stick it!";
    if (state != LevelState::Run) return "";
    if (taps.canJump) return taps.cart->speed > 0 ? "Let go NOW!" : "Tap to jump!";
    return taps.cart->speed > 0 ? "Let go on the trampoline!" : "Hold to run!";
}

}  // namespace

void AddHud(Scene& scene, LevelController& level) {
    Object& hud = art::Hud(scene);
    Object& task = art::TaskBanner(hud, "📝", "Tag your big-headed ex!").root;
    Object& hold = art::HoldHint(hud, {.anchor = anchor::kBottom, .at = {150, 235}}, "Hold to run");
    TapTimingBase& bar = AddBoostBar(hud);
    AddPowerSlider(hud);
    Object& hand = AddRect(hud, "Hand");
    art::TutorialHand(hand, {.anchor = anchor::kBottom, .at = {150, 240}});
    Text& advice = art::Label(hud, "", {.anchor = anchor::kBottom, .at = {0, 128}}, 36);
    EachFrame(hud, [&] {
        const LevelState state = LevelController::current->State();
        task.SetActive(state == LevelState::Ready);
        hold.SetActive(state == LevelState::Ready);
        advice.text = Advice(state);
        // Reads the text set just above, so the hand goes as soon as the jump is won and there is
        // no more advice.
        hand.SetLocalScale(state == LevelState::Jumping && !advice.text.empty() ? 1 : 0);
    });

    constexpr Placement kPlace{.anchor = anchor::kTop, .at = {0, -170}};
    Object& won = art::PopInBanner(hud, "Tagged! 😎", art::Tone::Green, kPlace).root;
    Object& lost = art::PopInBanner(hud, "Ouch! 🤕", art::Tone::Red, kPlace).root;
    level.OnLevelStateChanged.Add(hud, [&](LevelState state) {
        // A change to another state than Run hides the bar, so it is up only during the run.
        state == LevelState::Run ? bar.Appear() : bar.Disappear();
        // Counts on Win being the first of the ending states: one that comes after it brings the
        // losing banner.
        if (state >= LevelState::Win)
            TweenScale(state == LevelState::Win ? won : lost, 1, 0.4f).Ease(Ease::OutBack);
    });
}

}  // namespace content::post_it
