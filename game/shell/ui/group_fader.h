#pragma once

#include "engine/ui/canvas.h"

// Fades a canvas group in and out. Either may be called at any time, also during a fade.
class GroupFader : public engine::Behaviour {
public:
    static constexpr float fadeTime = 0.3f;

    engine::Ref<engine::CanvasGroup> canvasGrpup;

    void Appear();
    void Disappear();

protected:
    virtual void AppearStarted() {}
    virtual void AppearCompleted() {}
    virtual void DisappearStarted() {}
    virtual void DisappearCompleted() {}

private:
    void Fade(bool isShown, void (GroupFader::*completed)());
};

// The fade for interface objects that are not panels of the shell, such as hints.
class CanvasGroupController : public GroupFader {};
