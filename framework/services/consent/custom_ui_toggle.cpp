/*
 * Swaps the picture at once and fades the background when the Toggle changes, then passes the
 * change on through its own event.
 */
#include "framework/services/consent/custom_ui_toggle.h"

#include "engine/ui/controls.h"

namespace framework {
namespace {

constexpr float kBlendDuration = 0.2f;
constexpr float kBlendDelay = 0.05f;

}  // namespace

void CustomUIToggle::Initialize(bool isOn) {
    GetObject().Get<engine::Toggle>().SetIsOn(isOn);
    midground->sprite = isOn ? onSprite : offSprite;
    background->color = isOn ? onBG : offBG;
}

void CustomUIToggle::Start() {
    GetObject().Get<engine::Toggle>().onValueChanged.Add(*this, &CustomUIToggle::OnValueChange);
}

void CustomUIToggle::OnValueChange(bool isOn) {
    if (isOn) {
        SetOn(kBlendDuration, kBlendDelay);
    } else {
        SetOff(kBlendDuration, kBlendDelay);
    }
    OnValueChanged.Raise(isOn);
}

void CustomUIToggle::SetOn(float duration, float delay) {
    midground->sprite = onSprite;
    StartRoutine(BlendBackground(0, 1, duration, delay));
}

void CustomUIToggle::SetOff(float duration, float delay) {
    midground->sprite = offSprite;
    StartRoutine(BlendBackground(1, 0, duration, delay));
}

engine::Routine CustomUIToggle::BlendBackground(float from, float to, float duration, float delay) {
    co_await engine::Seconds(delay);
    // The weight runs from `from` to `to`: switching off with a duration of 0.2 gives 1 + 0.05 /
    // 0.2 * (0 - 1) = 0.75 after 0.05 s. With a duration of 0 the loop is skipped, so nothing is
    // divided by zero.
    for (float timer = engine::Time::Delta(); timer < duration; timer += engine::Time::Delta()) {
        background->color = Lerp(offBG, onBG, from + timer / duration * (to - from));
        co_await engine::NextFrame();
    }
    // Lands exactly on the end colour, which the loop stops short of.
    background->color = Lerp(offBG, onBG, to);
}

}  // namespace framework
