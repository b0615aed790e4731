/*
 * Opens play after a short delay and counts locked shelves until every kind has one. The heads
 * report their shelves through CountLockedShelf, and `instance` is set in Awake so that they can
 * find it.
 */
#include "game/minigames/puzzles/headsorting/level_controller.h"

#include "game/minigames/puzzles/headsorting/object_controller.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::HeadSorting {

void LevelController::Awake() {
    instance = this;
}

void LevelController::Start() {
    MiniGameController::Start();
    GameManager::instance().isWatched.Add(*this, &LevelController::IsWatched);
    After(0.3f, [this] { wait = true; });
}

void LevelController::IsWatched(bool isWatched) {
    if (isWatched) Time::SetScale(1);
}

void LevelController::OnTouchDown() {
    if (state == LevelStates::Start && wait && ReportPlayIfReady()) StartRoutine(WaitForStart());
}

Routine LevelController::WaitForStart() {
    co_await Seconds(0.5f);
    SetLevelState(LevelStates::Gameplay);
    engel->SetActive(false);
    // Chance may have filled a shelf already.
    for (ObjectController* head : ObjectController::AllIn(GetScene())) head->CheckShelf();
}

void LevelController::CountLockedShelf() {
    if (++isWin != howManyObjects) return;
    // The win is stored before the report, so whatever follows the report already sees the new
    // count.
    kHeadReturn.Increase();
    StartRoutine(WaitForWin());
}

Routine LevelController::WaitForWin() {
    co_await Seconds(1.5f);
    Report(GameState::Complete);
}

}  // namespace MiniGames::HeadSorting
