#pragma once

#include "engine/core/behaviour.h"
#include "engine/platform/screen.h"

namespace engine {
class RectTransform;
}

namespace framework {

// Keeps its panel's anchors on the part of the screen that no notch or rounded corner covers.
class PelkoFrameworkSafeArea : public engine::Behaviour {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    // The phone that the editor pretends to be.
    static SimDevice& Sim();

    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    void Refresh();
    engine::ScreenArea GetSafeArea() const;
    void ApplySafeArea(engine::ScreenArea area);

private:
    enum class Orientation { AutoRotation, Portrait, Landscape };

    static Orientation ScreenOrientation();
    void Awake() override;
    void Update() override { Refresh(); }

    engine::Ref<engine::RectTransform> Panel;
    engine::ScreenArea LastSafeArea;
    engine::Vec2 LastScreenSize{0};
    Orientation LastOrientation = Orientation::AutoRotation;
};

}  // namespace framework
