/*
 * Pops the tongue out to full scale or back to zero in 0.3 seconds, first killing the opposite
 * tween so that both don't drive the scale.
 */
#include "game/minigames/pranks/blindlick/toungue.h"

namespace MiniGames::BlindLick {
namespace {

constexpr const char* kGetBig = "getBig";
constexpr const char* kGetSmall = "getSmall";

}  // namespace

void Toungue::PlayOpenAnim() {
    animator->SetTrigger("open");
    Tweens::Kill(kGetSmall);
    TweenScale(*tongue, 1, 0.3f).Ease(Ease::OutBack).Id(kGetBig);
}

void Toungue::PlayCloseAnim() {
    Tweens::Kill(kGetBig);
    TweenScale(*tongue, 0, 0.3f).Ease(Ease::OutBack).Id(kGetSmall);
}

}  // namespace MiniGames::BlindLick
