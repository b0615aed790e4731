/*
 * Ends the run at the gate: it stops the heroine, judges by the children of manParent whether
 * anyone followed her, plays the matching scene and reports the result after three seconds.
 */
#include "game/minigames/action/runner/win_controller.h"

#include "game/minigames/action/runner/game_events.h"
#include "game/minigames/action/runner/level_controller.h"

namespace MiniGames::Runner {
namespace {

constexpr int kSlotMarkers = 2;
constexpr float kEndingSeconds = 3;

}  // namespace

void WinController::Start() {
    GameEvents::instance->onEndTrigger.Add(*this, &WinController::OnEndGate);
}

void WinController::OnEndGate() {
    // Counted before the verdict, so a lost run also moves on to the next variant.
    kRunnerCount.Increase();
    follower->speed = 0;
    // Two children are just the markers, which means defeat; a third is a follower and wins.
    manParent->ChildCount() > kSlotMarkers ? Celebrate() : Weep();
}

void WinController::Celebrate() {
    LevelController::instance->levelState = LevelController::LevelStates::Win;
    for (int index = kSlotMarkers; index < manParent->ChildCount(); ++index) {
        mans.emplace_back(manParent->Child(index));
        mans.back()->Get<Animator>().SetTrigger("Run");
    }
    // Turns her half round from wherever she faces, whereas Weep first resets her local rotation.
    TweenRotate(player->GetObject(), {0, 180, 0}, 1).Relative();
    player->Play("Dance");
    After(kEndingSeconds, [] { Report(GameState::Complete); });
}

void WinController::Weep() {
    LevelController::instance->levelState = LevelController::LevelStates::Fail;
    player->GetObject().SetLocalRotation(kNoRotation);
    TweenLocalRotate(player->GetObject(), {0, 180, 0}, 1);
    player->Play("Cry");
    After(kEndingSeconds, [] { Report(GameState::Fail); });
}

}  // namespace MiniGames::Runner
