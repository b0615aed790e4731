/*
 * Runs both directions through one Fade, with the subclass hooks called before it and on its
 * completion.
 */
#include "game/shell/ui/group_fader.h"

#include "engine/ui/ui_tweens.h"

using namespace engine;

void GroupFader::Appear() {
    AppearStarted();
    Fade(true, &GroupFader::AppearCompleted);
}

void GroupFader::Disappear() {
    DisappearStarted();
    Fade(false, &GroupFader::DisappearCompleted);
}

void GroupFader::Fade(bool isShown, void (GroupFader::*completed)()) {
    CanvasGroup& group = *canvasGrpup;
    // A fade still under way would go on writing the same alpha against the new one.
    Tweens::KillTarget(group);
    TweenFade(group, isShown ? 1.0f : 0.0f, fadeTime).Ease(Ease::Linear).OnComplete(*this, [this, completed] {
        (this->*completed)();
    });
    // Input switches at once, so a group that is fading out no longer takes presses.
    group.blocksRaycasts = isShown;
    group.interactable = isShown;
}
