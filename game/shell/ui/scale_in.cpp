#include "game/shell/ui/scale_in.h"

#include "engine/tween/object_tweens.h"
#include "game/shell/ui/shell_tweens.h"

using namespace engine;

namespace {

constexpr float kScaleInSeconds = 0.3f;

}  // namespace

void ScaleInAfter(Object& button, float delay) {
    HideAtOnce(button);
    ShellTweens::Keep(button, [&button, delay] {
        // Started again after a result's stop, one that had begun to show goes on at once.
        const bool isShowing = button.LocalScale().x > 0;
        return TweenScale(button, 1, kScaleInSeconds).Ease(Ease::OutBack).Delay(isShowing ? 0 : delay);
    });
}

void HideAtOnce(Object& button) {
    ShellTweens::Drop(button);
    Tweens::KillTarget(button);
    button.SetLocalScale(0);
}
