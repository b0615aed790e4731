/*
 * Dresses and poses one person, and moves the hands that carry the books.
 */
#include "game/minigames/pranks/omuz/visuals.h"

#include "game/shell/helpers/animation_hashes.h"

namespace MiniGames::Omuz {

void Visuals::Initilize(int clothNum, bool asPlayer) {
    isPlayer = asPlayer;
    GetClothes(clothNum);
    // A random offset keeps people with the same idle from moving in step.
    animator->SetFloat(AnimationHashes::offsetHash, Random::Range(0.0f, 0.8f));
    const int coupleIdle = isSadMan ? kSadManIdle : kCoupleIdle;
    // isPlayer outranks isSadMan, which must already be set by the caller.
    animator->SetInteger(AnimationHashes::idleHash, isPlayer ? kPlayerIdle : coupleIdle);
    if (isPlayer) phone->SetActive(true);
}

void Visuals::OpenBook() {
    for (const Ref<Object>& book : holditem) book->SetActive(true);
    bipedIK->leftHand = {leftHandIkTarget, 1, 1};
}

void Visuals::HoldItemsFall() {
    HoldItems();
    // The target moves and the hand follows, because HoldItems keeps the hand's weight at 1 for
    // the same half second.
    TweenMove(*bipedIK->leftHand.target, bookHoldPos->Position(), 0.5f);
}

void Visuals::Touch(int index) {
    interactionSystem->StartInteraction(Effector::RightHand, *interaction.at(index), /*interrupt=*/false);
}

void Visuals::TweenLeftHand(float from, float to) {
    TweenFromTo(*this, from, to, 0.5f, [this](float weight) { bipedIK->leftHand.SetWeights(weight); })
        .Ease(Ease::InOutSine)
        .Id(GetObject());
}

}  // namespace MiniGames::Omuz
