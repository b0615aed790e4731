#include "game/shell/levels/vip_scene.h"

#include "engine/platform/device.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/pelko_framework.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/haptics/vibration_controller.h"
#include "game/shell/levels/level_manager.h"

using namespace engine;
using namespace framework;

void VipScene::Initilize() {
    GameManager::instance().isWatched.Add(*this, &VipScene::IsWatched);
}

void VipScene::Activate(const std::string& text, const Sprite& img) {
    isClicked = true;
    promotionalText->text = text;
    levelImg->sprite = img;
    // One turn for each offer: a declined offer's turn runs on, since nothing ends it until a result.
    Tweens::KillTarget(*shine);
    TweenLocalRotate(*shine, shinePos->LocalEulerAngles(), 3)
        .Ease(Ease::Linear)
        .Loops(kForever, LoopType::Incremental);
    // From nothing, whatever the last offer left: its button may still be shrinking, or a result may have
    // stopped that half-way.
    Tweens::KillTarget(*noThxButton);
    noThxButton->SetLocalScale(0);
    ScaleNoThanks(1);
}

void VipScene::PlayNow() {
    if (!isClicked || !Device::IsOnline() || !PelkoFramework::HasRewardedVideo()) return;
    isClicked = false;
    ScaleNoThanks(0);
    VibrationController::instance().Vibrate(VibrationType::SuSuccess);
    GameManager::instance().ShowRewarded(isCompleted);
    GameManager::instance().UpdateGameState(GameState::Ready);
}

void VipScene::NoThx() {
    if (!std::exchange(isClicked, false)) return;
    ScaleNoThanks(0);
    VibrationController::instance().Vibrate(VibrationType::Failture);
    LevelManager& levels = LevelManager::instance();
    levels.checkForLoad = true;
    levels.VipNoThx();
    levels.canClick = true;
}

void VipScene::IsWatched(bool isComplete) {
    if (isComplete) Time::SetScale(1);
}

void VipScene::ScaleNoThanks(float scale) const {
    TweenScale(*noThxButton, scale, 0.3f).Ease(Ease::OutBack).Delay(2);
}
