#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace engine {

// An object whose rectangle takes presses. The topmost one under the finger gets the press, and then
// that finger's drags and release. Points are in screen pixels.
class Control : public Behaviour {
public:
    // When false it still catches presses, but does not react.
    bool interactable = true;
    // How far it shrinks under the finger. Only its picture does: the object's scale is left to tweens.
    float pressedScale = 0.92f;

    Event<> onPress;
    // Follows every press, wherever the finger is lifted.
    Event<> onRelease;

    float DrawnScale() const { return glm::mix(1.0f, pressedScale, squeeze); }

    virtual void Pressed(Vec2 point);
    virtual void Dragged(Vec2 /*point*/) {}
    virtual void Released();
    // The finger was lifted while still on it.
    virtual void Clicked(Vec2 /*point*/) {}

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool held = false;
    float squeeze = 0;
};

class Button : public Control {
public:
    Event<> onClick;
    // The same click with its screen point, for `Text::LinkAt`.
    Event<Vec2> onClickAt;

    void Clicked(Vec2 point) override;
};

class Toggle : public Control {
public:
    // Optional: active only while the toggle is on.
    Ref<Object> checkmark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    // Raises `onValueChanged` if that changes it.
    void SetIsOn(bool isOn);

    void Clicked(Vec2 point) override;

protected:
    void Awake() override;

private:
    bool on = false;
};

// A value between two limits, shown as a fill and a handle. Clear `interactable` to make it a gauge.
class Slider : public Control {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    // Both optional. The handle's anchor runs along its parent's width.
    Ref<Image> fill;
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return currentValue; }
    // Clamps the value and raises `onValueChanged` if that changes it.
    void SetValue(float value);

    void Pressed(Vec2 point) override;
    void Dragged(Vec2 point) override;

protected:
    void Awake() override;

private:
    void ShowValue();

    float currentValue = 0;
};

}  // namespace engine
