/*
 * Turns a vibration type into an engine haptic preset; a request that is turned down leaves `type`
 * as it was.
 */
#include "game/shell/haptics/vibration_controller.h"

#include <array>

#include "engine/platform/device.h"
#include "game/shell/haptics/vibration_button_controller.h"

using namespace engine;

void VibrationController::Vibrate(VibrationType vibrationType) {
    using enum HapticPreset;
    // Indexed by the enum's number, so both must keep one order: Soft is 3 and picks SoftImpact.
    static constexpr std::array kPresetByType{Success,    Failure,      Warning,
                                              SoftImpact, MediumImpact, HeavyImpact};

    if (!VibrationButtonController::DoesVibrate() || Device::Info().platform != Platform::IPhone) return;
    type = vibrationType;
    Device::PlayHaptic(kPresetByType.at(static_cast<std::size_t>(vibrationType)));
}
