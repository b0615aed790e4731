#include "game/shell/ui/scale_in.h"

#include "engine/tween/object_tweens.h"
#include "game/shell/ui/shell_tweens.h"

using namespace engine;

namespace {

constexpr float kScaleSeconds = 0.3f;

}  // namespace

void ScaleInAfter(Object& button, float delay) {
    HideAtOnce(button);
    ShellTweens::Keep(button, [&button, delay] {
        // Started again after a result's stop, one that had begun to show goes on at once.
        return TweenScale(button, 1, kScaleSeconds).Ease(Ease::OutBack).Delay(IsShowing(button) ? 0 : delay);
    });
}

void HideAtOnce(Object& button) {
    ShellTweens::Drop(button);
    Tweens::KillTarget(button);
    button.SetLocalScale(0);
}

void ScaleOutAfter(Object& button, float delay) {
    ShellTweens::Drop(button);
    TweenScale(button, 0, kScaleSeconds).Ease(Ease::OutBack).Delay(delay);
}

bool IsShowing(const Object& button) {
    return button.LocalScale().x > 0;
}
