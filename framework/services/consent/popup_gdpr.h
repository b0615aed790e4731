#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/pelko_popup.h"
#include "framework/services/consent/custom_ui_toggle.h"

namespace framework {

// Asks for consent. It closes only once the player has said that they are over fifteen.
class PopupGDPR : public PelkoPopup {
public:
    // In both texts {0} stands for the product's name.
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Image> okButton;
    engine::Ref<CustomUIToggle> overFifteenToggle;
    engine::Ref<CustomUIToggle> consentConfirmToggle;
    engine::Ref<engine::Object> warning;
    engine::PanelStyle enabledButtonStyle;
    engine::PanelStyle disabledButtonStyle;
    bool isOverFifteen = false;
    bool isConsentGiven = false;

    void OnOkButtonTap();

private:
    void Init() override;
    void OverFifteenToggleOnValueChanged(bool value);
    void ConsentConfirmToggleOnValueChanged(bool value);
    void DetermineButtonStatus();
};

}  // namespace framework
