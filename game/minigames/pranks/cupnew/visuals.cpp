/*
 * Moves the player's hand to the glass and back, each way killing the other's tween first. The
 * drops start only when the reach completes, and stop as soon as it is cancelled.
 */
#include "game/minigames/pranks/cupnew/visuals.h"

#include "game/minigames/pranks/cupnew/fx_controller.h"

namespace MiniGames::CupNew {
namespace {

constexpr const char* kGo = "Go";
constexpr const char* kCancel = "Cancel";

}  // namespace

void Visuals::PlayerGoGlass() {
    Tweens::Kill(kCancel);
    TweenReach(1).Id(kGo).OnComplete(*this, [] { FxController::current->PlayWaterDrop(); });
}

void Visuals::PlayerCancelGlass() {
    Tweens::Kill(kGo);
    FxController::current->StopWaterDrop();
    TweenReach(0).Id(kCancel);
}

// One stored weight drives both hand and spine, which keeps the lean in step with the arm.
Tween Visuals::TweenReach(float weight) {
    return TweenWeight(*this, blend, weight, 0.5f, [this](float now) {
        bipedIK->rightHand.SetWeights(now);
        bipedIK->spine.positionWeight = now;
    });
}

}  // namespace MiniGames::CupNew
