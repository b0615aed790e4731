#include "game/minigames/action/escalatorprank/woman.h"

#include "game/minigames/action/escalatorprank/effects.h"
#include "game/minigames/action/escalatorprank/level_controller.h"

namespace MiniGames::EscalatorPrank {

void Woman::RelaseHoldingHand() {
    EmojiController::current->WomanAngry();
    ReleaseHand(Side::Left, 0.5f).Id(GetObject()).OnComplete(*this, [this] { StartRoutine(GetAngry()); });
}

void Woman::OnSteppedOff() {
    animator->SetTrigger("Yell");
    EmojiController::current->WomanAngry();
}

Routine Woman::GetAngry() {
    if (!LevelController::current->isCTR) {
        animator->SetTrigger("Yell");
        co_return;
    }
    animator->SetTrigger("Angry");
    co_await UntilIn(animator, "Cry");
    ParticleEffectController::current->WomanCry();
}

}  // namespace MiniGames::EscalatorPrank
