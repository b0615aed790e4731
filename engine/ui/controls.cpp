/*
 * Turns the calls of the canvas system into the events and values of buttons, toggles and sliders.
 * The base keeps the pressed state and its shrinking; the derived controls react to clicks or
 * drags. Toggles and sliders change through one setter, which updates the picture before it raises
 * the event.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/queries.h"

namespace engine {
namespace {

constexpr float kSqueezeSeconds = 0.07f;

}  // namespace

void Control::Pressed(Vec2 /*point*/) {
    held = true;
    onPress.Raise();
}

void Control::Released() {
    held = false;
    onRelease.Raise();
}

void Control::Update() {
    // Unscaled time keeps the squeeze moving while the game's time is slowed. A frame of 0.02 s
    // moves it by 0.29, so it is complete in four.
    const float step = Time::UnscaledDelta() / kSqueezeSeconds;
    squeeze = std::clamp(squeeze + (held ? step : -step), 0.0f, 1.0f);
}

// Otherwise a control disabled under a finger would come back shrunken.
void Control::OnDisable() {
    held = false;
    squeeze = 0;
}

void Button::Clicked(Vec2 point) {
    onClick.Raise();
    onClickAt.Raise(point);
}

void Toggle::Awake() {
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == on) return;
    on = isOn;
    if (checkmark) checkmark->SetActive(isOn);
    onValueChanged.Raise(isOn);
}

void Toggle::Clicked(Vec2 /*point*/) {
    SetIsOn(!on);
}

void Slider::Awake() {
    ShowValue();
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and becomes the minimum.
    const float clamped = value > minValue ? std::min(value, maxValue) : minValue;
    if (clamped == currentValue) return;
    currentValue = clamped;
    ShowValue();
    onValueChanged.Raise(currentValue);
}

void Slider::Pressed(Vec2 point) {
    Control::Pressed(point);
    Dragged(point);
}

void Slider::Dragged(Vec2 point) {
    const Box bounds = BoundsOf(GetObject());
    const std::optional<Vec2> local = ScreenToLocal(GetObject(), point);
    if (!local || bounds.IsEmpty()) return;
    // Past the ends this extrapolates, and SetValue clamps it.
    SetValue(glm::mix(minValue, maxValue, (local->x - bounds.min.x) / bounds.Size().x));
}

void Slider::ShowValue() {
    // From 2 to 10, the value 4 gives 0.25. Equal limits give 0 instead of a division by zero.
    const float share =
        maxValue > minValue ? std::max(0.0f, (currentValue - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine
