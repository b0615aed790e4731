/*
 * A press while both level and shell are ready starts the level; once its state is Gameplay, drags
 * turn the gun and presses switch the spray on and off. Other states are ignored, so the press
 * that starts the level sprays nothing and a fresh one is needed.
 */
#include "game/minigames/action/moneygun/gun_control.h"

#include <algorithm>

#include "engine/platform/pointer.h"
#include "game/minigames/action/moneygun/money_level_controller.h"
#include "game/shell/input/input_handler.h"

namespace MiniGames::MoneyGun {

namespace {

using LevelState = MoneyLevelController::LevelState;

constexpr float kLeftmostYaw = 245;
constexpr float kRightmostYaw = 290;
constexpr float kLowestRoll = 270;
constexpr float kHighestRoll = 297;

}  // namespace

void GunControl::Update() {
    MoneyLevelController& level = *MoneyLevelController::instance;
    if (level.State() == LevelState::Ready && Pointer::WentDown() && ShellState() == GameState::Ready) {
        // Leaving Ready first keeps a second press from starting another sequence.
        level.SetState(LevelState::Start);
        level.StartMove();
    }
    if (level.State() != LevelState::Gameplay) return;
    Aim();
    Spray();
}

void GunControl::Aim() {
    const Vec2 turn = InputHandler::instance().DragDelta() * kDegreesPerScreen;
    // Yaw 270 is straight ahead: dragging half a screen from there asks for 292.5 and gets 290.
    aim.y = std::clamp(aim.y + turn.x, kLeftmostYaw, kRightmostYaw);
    aim.z = std::clamp(aim.z + turn.y, kLowestRoll, kHighestRoll);
    TweenRotate(GetObject(), aim, moveSens);
    if (Pointer::WentDown()) ReportPlayIfReady();
}

void GunControl::Spray() {
    if (Pointer::WentDown()) gunParticle->Play();
    if (Pointer::WentUp()) gunParticle->Stop(WithChildren::No);
}

}  // namespace MiniGames::MoneyGun
