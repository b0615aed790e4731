#pragma once

#include "game/shell/core/mono_singleton.h"

// Plays haptic presets: on an iPhone only, and only while the player's setting is on.
class VibrationController : public MonoSingleton<VibrationController> {
public:
    enum class VibrationType { SuSuccess = 0, Failture = 1, Warning = 2, Soft = 3, Medium = 4, Heavy = 5 };

    // The last one played.
    VibrationType type = VibrationType::SuSuccess;

    virtual void Vibrate(VibrationType vibrationType);
};

using VibrationType = VibrationController::VibrationType;
