#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace framework {

// Dresses the Toggle on its object: a picture for on and off, on a background that blends between two
// colours.
class CustomUIToggle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> midground;
    engine::Ref<engine::Image> background;
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    engine::Color onBG{0.9176471f, 0.98039216f, 0.90588236f, 1};
    engine::Color offBG{0.9529412f, 0.9529412f, 0.9529412f, 1};

    engine::Event<bool> OnValueChanged;

    // Sets the toggle without an animation.
    void Initialize(bool isOn);
    void SetOn(float duration, float delay);
    void SetOff(float duration, float delay);

private:
    void Start() override;
    void OnValueChange(bool isOn);
    engine::Routine BlendBackground(float from, float to, float duration, float delay);
};

}  // namespace framework
