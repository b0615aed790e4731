/*
 * Puts up the VIP offer and takes it down again, with isClicked as the one gate that both buttons
 * test. Activate opens the gate, and PlayNow and NoThx each pass through Leave, which closes it,
 * before they hand control on: PlayNow to the Ready state, NoThx to LevelManager. A second press
 * on either button therefore finds the gate shut.
 */
#include "game/shell/levels/vip_scene.h"

#include "engine/platform/device.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/pelko_framework.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/haptics/vibration_controller.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/ui/scale_in.h"
#include "game/shell/ui/shell_tweens.h"

using namespace engine;
using namespace framework;

namespace {

constexpr float kNoThanksDelay = 2;

}  // namespace

void VipScene::Initilize() {
    GameManager::instance().isWatched.Add(*this, &VipScene::IsWatched);
}

void VipScene::Activate(const std::string& text, const Sprite& img) {
    isClicked = true;
    promotionalText->text = text;
    levelImg->sprite = img;
    ShellTweens::Keep(*shine, [this] {
        return TweenLocalRotate(*shine, shinePos->LocalEulerAngles(), 3)
            .Ease(Ease::Linear)
            .Loops(kForever, LoopType::Incremental);
    });
    // From nothing, whatever the last offer left: its button may still be shrinking.
    ScaleInAfter(*noThxButton, kNoThanksDelay);
}

// The exchange reads and clears the flag in one step, so a repeated call returns before it can
// restart the button's shrinking. The button still shows for the two seconds of delay, but a press
// on it does nothing by then.
void VipScene::Leave() {
    // Before the first offer of a run this shrinks a button that is hidden already.
    if (!std::exchange(isClicked, false)) return;
    ShellTweens::Drop(*shine);
    ScaleOutAfter(*noThxButton, kNoThanksDelay);
}

// A press while offline or without a video returns before Leave, so the offer stays up and can be
// pressed again.
void VipScene::PlayNow() {
    if (!isClicked || !Device::IsOnline() || !PelkoFramework::HasRewardedVideo()) return;
    Leave();
    VibrationController::instance().Vibrate(VibrationType::SuSuccess);
    GameManager::instance().ShowRewarded(isCompleted);
    GameManager::instance().UpdateGameState(GameState::Ready);
}

void VipScene::NoThx() {
    if (!isClicked) return;
    Leave();
    VibrationController::instance().Vibrate(VibrationType::Failture);
    LevelManager& levels = LevelManager::instance();
    // Set before the call, so that a reload begun from there finds it true.
    levels.checkForLoad = true;
    levels.VipNoThx();
    levels.canClick = true;
}

void VipScene::IsWatched(bool isComplete) {
    if (isComplete) Time::SetScale(1);
}
