/*
 * Turns a tap on a chest into a spent key and, 1.3 seconds later, an open lid and a verdict. The
 * tap clears the level's `checkTap` and Wait sets it again, so the chests, which share the key
 * count and the level state, are unlocked one at a time.
 */
#include "game/minigames/puzzles/chestopen/chest_controller.h"

#include "game/minigames/puzzles/chestopen/level_controller.h"

namespace MiniGames::ChestOpen {
namespace {

using LevelStates = LevelController::LevelStates;

constexpr double kDeafSeconds = 1;

}  // namespace

void ChestController::Start() {
    startTime = Time::Now();
}

void ChestController::OnPointerDown() {
    if (Time::Now() - startTime <= kDeafSeconds) return;
    LevelController& level = *LevelController::instance;
    if (level.levelState() != LevelStates::Gameplay || !level.checkTap || !isClickble) return;

    Vibrate(VibrationType::Medium);
    // The count is the index of the next unused key, so it is read before it is raised. The third
    // tap takes `keys[2]` and leaves 3, which Wait compares with kTries.
    level.keys.at(level.keyCount)->GoKey(*key);
    ++level.keyCount;
    StartRoutine(Wait());
    isClickble = false;
    level.checkTap = false;
}

Routine ChestController::Wait() {
    // GoKey lasts 1.5 s, so the lid starts to move during the key's last turn.
    co_await Seconds(1.3f);
    LevelController& level = *LevelController::instance;
    TweenLocalRotate(*chestLid, {-90, 0, 0}, 1).Ease(Ease::OutBack);
    // The man is looked for before the keys are counted, so finding him with the last key still
    // wins.
    if (HidesTheMan()) {
        man->SetTrigger("Up");
        level.SetLevelState(LevelStates::Win);
        level.StartRoutine(level.WaitForWin());
    } else {
        shit->SetActive(true);
        if (level.keyCount == LevelController::kTries) {
            level.SetLevelState(LevelStates::Fail);
            level.StartRoutine(level.WaitForLose());
        }
    }
    level.checkTap = true;
}

}  // namespace MiniGames::ChestOpen
