#include "game/minigames/action/escalatorprank/target.h"

#include "game/minigames/action/escalatorprank/effects.h"
#include "game/minigames/action/escalatorprank/human_controller.h"
#include "game/minigames/action/escalatorprank/scene_data.h"

namespace MiniGames::EscalatorPrank {

void Target::Suprize() {
    Astonishment().Id(GetObject());
}

void Target::PlaySmile() {
    SmileAndReact(Sequence(*this));
}

void Target::PlaySuprised() {
    const Sequence face = Astonishment();
    AppendGape(face, 0);
    SmileAndReact(face);
}

Tween Target::TweenKey(int shape, float& weight, float end) {
    return TweenFace(*skinnedMeshRenderer, shape, weight, end);
}

Sequence Target::Astonishment() {
    const Sequence face = Sequence(*this).Append(TweenKey(4, key4, 0)).Join(TweenKey(3, key3, 0));
    AppendGape(face, 100);
    return face;
}

void Target::AppendGape(const Sequence& face, float weight) {
    face.Append(TweenKey(10, key10, weight))
        .Join(TweenKey(11, key11, weight))
        .Join(TweenKey(0, key0, weight));
}

void Target::SmileAndReact(const Sequence& face) {
    face.Append(TweenKey(2, key2, 100)).Join(TweenKey(3, key3, 100)).Id(GetObject());
    StartRoutine(React());
}

Routine Target::React() {
    co_await Seconds(1.5f);
    animator->SetTrigger("Suprised");
    co_await UntilIn(animator, "Turn");
    if (!LevelController::current->isCTR) {
        animator->SetBool("game", true);
        co_return;
    }
    co_await UntilNearlyOver(animator);
    const bool isRight = humanController->taget == SceneData::kTargetIsRight;
    if (isRight) Turn();
    animator->SetBool("target", isRight);
}

void Target::Turn() {
    HopTo(GetObject(), *turnPos);
    StartRoutine(JumpIntoKiss());
}

Routine Target::JumpIntoKiss() {
    co_await UntilIn(animator, "Jumping");
    co_await UntilNearlyOver(animator);
    Sequence(*this)
        .Append(TweenMove(*targetObj, jumEndPos->Position(), 0.5f).Ease(Ease::InOutSine))
        .Append(TweenKiss(*this, kiss, kissingRig))
        .Delay(0.3f)
        .Id(GetObject())
        .OnComplete(*this, [] { ParticleEffectController::current->PlayFlirtHeartsFx(); });
}

}  // namespace MiniGames::EscalatorPrank
