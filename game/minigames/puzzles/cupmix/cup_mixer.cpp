/*
 * Shows the pill, drops it and shuffles the cups, paced by the waits in Mix. The parity of the win
 * count decides which cup plays `first`. The state becomes Sellect when the shuffle completes, and
 * until then the cups ignore taps.
 */
#include "game/minigames/puzzles/cupmix/cup_mixer.h"

#include "game/minigames/puzzles/cupmix/level_controller.h"
#include "game/minigames/puzzles/cupmix/scene_data.h"

namespace MiniGames::CupMix {

void CupMixer::MixIt() {
    // The two patterns are mirror images.
    StartRoutine(SceneData::CupMixIndex() % 2 == 0 ? Mix(cup1, cup2) : Mix(cup2, cup1));
}

Routine CupMixer::Mix(Ref<Cup> first, Ref<Cup> second) {
    co_await Seconds(1.5f);
    TweenScale(*drug, kPillScale, 0.5f).Ease(Ease::OutBack);
    co_await Seconds(1.5f);
    DropPill();
    co_await Seconds(2);
    Shuffle(first->GetObject(), second->GetObject());
}

void CupMixer::DropPill() {
    const Vec2 tumble = 90.0f * Random::InsideUnitCircle();
    // Even laid end to end, these steps last 0.5 + 0.7 + 0.3 + 0.3 = 1.8 seconds, so the pill is
    // hidden before Mix shuffles after 2.
    Sequence(*this)
        .Append(TweenMove(*drug, drugPos1->Position(), 0.5f).Ease(Ease::OutSine))
        .Join(TweenRotate(*drug, {tumble.x, tumble.y, 0}, 0.7f).Ease(Ease::InOutSine))
        .AppendInterval(0.3f)
        .Append(TweenMove(*drug, drugPos2->Position(), 0.3f).Ease(Ease::OutSine))
        .Id(GetObject())
        .OnComplete(*this, [this] {
            drugObj->SetActive(false);
            splash->Play();
        });
}

// The first cup changes places with the target, and then with the second.
void CupMixer::Shuffle(Object& first, Object& second) {
    Object& target = targetCup->GetObject();
    const auto move = [this](Object& cup, const Object& toPresentPlaceOf) {
        return TweenMove(cup, toPresentPlaceOf.Position(), speed).Ease(Ease::InOutSine);
    };
    // The destinations are read while the sequence is built, before a cup has moved. With first,
    // target and second at A, B and C, target ends at A, first passes through B to C, and second
    // ends at B.
    Sequence(*this)
        .Append(move(first, *holdPos))
        .Append(move(target, first))
        .Append(move(first, target))
        .Append(move(second, *holdPos))
        .Append(move(first, second))
        .Append(move(second, target))
        .AppendInterval(0.3f)
        .Id(GetObject())
        .OnComplete(*this, [] { LevelController::current->UpdateLevelState(LevelState::Sellect); });
}

}  // namespace MiniGames::CupMix
