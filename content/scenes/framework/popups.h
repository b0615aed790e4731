#pragma once

#include <vector>

#include "framework/core/popups/pelko_popup_handler.h"

namespace content {

// The update popup, with the button "UpdateButton"; and the consent popup, with the toggles
// "OverFifteenToggle" and "ConsentToggle" and the button "ConsentOk".
std::vector<framework::PopupTemplate> PopupTemplates();

}  // namespace content
