/*
 * Seats the player, wife and man with their own idles, then turns a held finger into the player's
 * reach. The first touch also starts play and swaps the task for the bar. LevelController::current
 * must be set before Initilize, which subscribes to it.
 */
#include "game/minigames/pranks/cupnew/characters.h"

namespace MiniGames::CupNew {

void Characters::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Characters::OnLevelStateChanged);
    player = visuals.at(0);
    wife = visuals.at(1);
    man = visuals.at(2);
    wife->Initilize();
    man->Initilize();
    player->animator->SetInteger(idleHash, 0);
    wife->animator->SetInteger(idleHash, 1);
    man->animator->SetInteger(idleHash, 2);
}

void Characters::DeInitilize() {
    // The level may already be gone at teardown, so it is checked first.
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
}

void Characters::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::GamePlay) tutorial->PlayTap();
}

void Characters::OnTouchDown() {
    LevelController& level = *LevelController::current;
    if (level.State() == LevelState::Ready) {
        level.UpdateLevelState(LevelState::GamePlay);
        Report(GameState::GamePlay);
        TweenScale(*task, 0, 0.5f).Ease(Ease::InBack);
        TweenScale(*bar, kOpenBarScale, 0.5f).Ease(Ease::OutBack);
    }
    // The state is read afresh here, so the touch that starts play goes on to reach as well.
    // Killing the tutorial comes last, because entering GamePlay has its tap hint played.
    if (level.State() != LevelState::GamePlay) return;
    player->PlayerGoGlass();
    tutorial->Kill();
}

void Characters::OnTouchUp() {
    if (LevelController::current->State() != LevelState::GamePlay) return;
    player->PlayerCancelGlass();
    you->SetActive(false);
    tutorial->PlayTap();
}

}  // namespace MiniGames::CupNew
