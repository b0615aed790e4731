/*
 * Gives its own object as the id of its taps, which is how Kill finds them again.
 */
#include "game/shell/tutorial/tutorial_once.h"

using namespace engine;

void TutorialOnce::PlayTap() {
    // A single tap ends itself through Kill, which also fades the hint out.
    Tap(kNormal, GetObject()).OnComplete(*this, [this] { Kill(); });
}

void TutorialOnce::PlayTapLoop() {
    Tap(kNormal, GetObject()).Loops(kForever, LoopType::Yoyo);
}

void TutorialOnce::PlayTapLoopFast() {
    Tap(kFast, GetObject()).Loops(kForever, LoopType::Yoyo);
}

void TutorialOnce::Kill() {
    Hide(GetObject());
}
