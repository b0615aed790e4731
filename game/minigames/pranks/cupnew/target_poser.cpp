/*
 * Loops the wife's gaze from the man to her phone and back, with the area's colour changing in
 * step and a danger effect one second before she turns.
 */
#include "game/minigames/pranks/cupnew/target_poser.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace MiniGames::CupNew {

// Both random times are drawn once, so every loop has the same stare. With a stare of 1.5 s, a
// loop is 1 + 2 + 1.5 + 1 = 5.5 s.
void TargetPoser::StartLooking() {
    const float delay = Random::Range(1.5f, 2.0f);
    const float stare = Random::Range(1.5f, 2.0f);
    Sequence(*this)
        .AppendCallback([] { Log::Info("False"); })
        .AppendCallback([this] { danger->Play(); })
        .AppendInterval(1)
        .Append(TweenMove(*wifeLookAtTarget, lookPhonePos->Position(), 2).Ease(Ease::InOutSine))
        .Join(TweenColor(*lookAreaImg, redC, 2).Ease(Ease::InOutSine))
        .AppendCallback([] { Log::Info("True"); })
        .AppendInterval(stare)
        .Append(TweenMove(*wifeLookAtTarget, manPos->Position(), 1).Ease(Ease::InOutSine))
        .Join(TweenColor(*lookAreaImg, greenC, 1).Ease(Ease::InOutSine))
        .Delay(delay)
        .Loops(kForever)
        .Id(GetObject());
}

}  // namespace MiniGames::CupNew
