/*
 * Dresses a person at random, shows and hides the arrow, and passes cups to the hand that should
 * reach for them.
 */
#include "game/minigames/puzzles/cupmix/visuals.h"

namespace MiniGames::CupMix {

void Visuals::Initilize() {
    // A man keeps his template's look, and the `you` marker is switched off only for a woman who
    // is not the player.
    if (!isWoman) return;
    SwitchOnRandom(hairs);
    SwitchOnRandom(tops);
    SwitchOnRandom(bottoms);
    if (!isPlayer) you->SetActive(false);
}

void Visuals::OpenArrow() {
    arrow->SetActive(true);
    TweenScale(*arrow, kArrowScale, 0.5f).Ease(Ease::OutBack);
}

void Visuals::CloseArrow() {
    // The arrow stays active at scale zero, ready for OpenArrow to grow it again.
    TweenScale(*arrow, 0, 0.5f).Ease(Ease::InBack);
}

void Visuals::StartTouchingLefttHand(InteractionObject& cup) {
    interactionSystem->StartInteraction(Effector::LeftHand, cup, /*interrupt=*/false);
}

void Visuals::StartTouchingRightHand(InteractionObject& cup) {
    interactionSystem->StartInteraction(Effector::RightHand, cup, /*interrupt=*/false);
}

}  // namespace MiniGames::CupMix
