/*
 * Awake puts one layout on show, StartMove opens play after the camera change, and FinishMove runs
 * a five-second ending that closes with the report of completion. The gun starts the first
 * sequence, and the last man needed starts the second.
 */
#include "game/minigames/action/moneygun/money_level_controller.h"

#include "engine/ik/solver_switch.h"
#include "game/minigames/action/moneygun/level_genarator.h"
#include "game/minigames/action/moneygun/person.h"

namespace MiniGames::MoneyGun {

namespace {

constexpr int kAimingCamera = 0;
constexpr int kCelebrationCamera = 1;

}  // namespace

void MoneyLevelController::Awake() {
    instance = this;
    // A level that was left half way must not shorten this one.
    Person::ResetCounts();
    totalLevel = static_cast<int>(levelList.size());
    // With three layouts the stored number runs 0, 1, 2, and the 3 left by the third load becomes
    // 0 here, before it is used as an index.
    if (LevelGenarator::LevelCount() >= totalLevel) LevelGenarator::ResetLevelCount();
    levelList.at(LevelGenarator::LevelCount())->SetActive(true);
    // Counts loads, not wins, so a level that is given up also makes way for the next.
    LevelGenarator::IncreaseCount();
}

void MoneyLevelController::StartMove() {
    Sequence(*this)
        .AppendCallback([] { Report(GameState::GamePlay); })
        .AppendCallback([this] { ChangeCamera(kAimingCamera); })
        .AppendInterval(0.3f)
        .AppendCallback([this] { SetState(LevelState::Gameplay); })
        .Id(GetObject());
}

void MoneyLevelController::FinishMove() {
    // Once the state leaves Gameplay the gun no longer notices a finger being lifted, so the
    // stream has to be stopped here.
    gunParticle->Stop();
    Sequence(*this)
        .AppendInterval(2)
        .AppendCallback([this] { Celebrate(); })
        .AppendInterval(1)
        .AppendCallback([this] { winParticle->SetActive(true); })
        .AppendInterval(2)
        .AppendCallback([this] { Complete(); })
        .Id(GetObject());
}

void MoneyLevelController::ChangeCamera(int camera) {
    for (const auto& each : cams) each->SetEnabled(false);
    cams.at(camera)->SetEnabled(true);
}

void MoneyLevelController::Celebrate() {
    playerAnim->SetBool("win", true);
    ChangeCamera(kCelebrationCamera);
    player->Get<SolverSwitch>().SetEnabled(false);
    gunParticle->Stop();
}

void MoneyLevelController::Complete() {
    Report(GameState::Complete);
    SetState(LevelState::NextLevel);
    Tweens::Kill(GetObject());
}

}  // namespace MiniGames::MoneyGun
