#pragma once

#include <vector>

#include "engine/core/object.h"

// The switch by which the player turns haptics on and off.
class VibrationButtonController : public engine::Behaviour {
public:
    // The stored setting, and the position in `vibrationButton` of what shows meanwhile.
    enum class VibrationEnum { Open = 0, Close = 1 };

    static inline engine::Ref<VibrationButtonController> current;
    std::vector<engine::Ref<engine::Object>> vibrationButton;

    // False until the stored setting has been applied.
    static bool DoesVibrate();

    // Applies the stored setting.
    void Initilize();
    // 1 switches haptics on and 0 off; other values do nothing.
    void VibrationState(int setting);

private:
    void Awake() override { current = this; }
    void Show(VibrationEnum state);
};
