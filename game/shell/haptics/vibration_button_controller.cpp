/*
 * Keeps three things in step: the stored setting, the button object that shows it, and the flag
 * that DoesVibrate returns. Both ways in end in Show, so Initilize also stores again the value
 * that it has just read.
 */
#include "game/shell/haptics/vibration_button_controller.h"

#include "engine/core/run_state.h"
#include "game/shell/data/data_handler.h"

using namespace engine;

namespace {

struct AppliedSetting {
    bool doesVibrate = false;
};

}  // namespace

bool VibrationButtonController::DoesVibrate() {
    return RunState<AppliedSetting>().doesVibrate;
}

void VibrationButtonController::Initilize() {
    Show(static_cast<VibrationEnum>(DataHandler::VibrationState()));
}

void VibrationButtonController::VibrationState(int setting) {
    // The argument runs opposite to the stored number: 1 leads to Open, which is stored as 0.
    if (setting == 1) Show(VibrationEnum::Open);
    if (setting == 0) Show(VibrationEnum::Close);
}

void VibrationButtonController::Show(VibrationEnum state) {
    for (const Ref<Object>& button : vibrationButton) button->SetActive(false);
    vibrationButton.at(static_cast<std::size_t>(state))->SetActive(true);
    DataHandler::ChangeVibrationState(static_cast<int>(state));
    RunState<AppliedSetting>().doesVibrate = state == VibrationEnum::Open;
}
