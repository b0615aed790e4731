#include "game/minigames/action/escalatorprank/prompts.h"

#include "game/minigames/action/escalatorprank/game_events.h"
#include "game/minigames/action/escalatorprank/level_controller.h"

namespace MiniGames::EscalatorPrank {

void TargetImg::GoImg() {
    TweenScale(GetObject(), vip ? 1 : 1.5f, 0.5f).Ease(Ease::InBack);
    TweenMove(GetObject(), pos->Position(), 0.5f).Ease(Ease::InOutSine);
}

void TapText::Start() {
    GameEvents& events = *GameEvents::current;
    events.TouchTriggerEnterEnemy.Add(*this, &TapText::Open);
    events.TouchTriggerExitEnemy.Add(*this, &TapText::Close);
    events.TouchTriggerEnterTarget.Add(*this, &TapText::Open);
    events.TouchTriggerExitTarget.Add(*this, &TapText::Close);
}

void TapText::Open() {
    if (LevelController::current->State() != LevelState::Start) return;
    TweenScale(GetObject(), 1, 0.3f).Ease(Ease::OutBounce);
}

void TapText::Close() {
    TweenScale(GetObject(), 0, 0.3f).Ease(Ease::InBounce);
}

}  // namespace MiniGames::EscalatorPrank
