/*
 * Runs the consent popup: two toggles feed two flags, the age flag decides whether OK closes it,
 * and the consent flag is left for the GDPR service to read at closing.
 */
#include "framework/services/consent/popup_gdpr.h"

#include "engine/platform/device.h"
#include "framework/core/common/text.h"

namespace framework {

void PopupGDPR::Init() {
    overFifteenToggle->Initialize(isOverFifteen);
    consentConfirmToggle->Initialize(isConsentGiven);
    overFifteenToggle->OnValueChanged.Add(*this, &PopupGDPR::OverFifteenToggleOnValueChanged);
    consentConfirmToggle->OnValueChanged.Add(*this, &PopupGDPR::ConsentConfirmToggleOnValueChanged);
    warning->SetActive(false);
    DetermineButtonStatus();

    const std::string& productName = engine::Device::Info().productName;
    header->text = FillPlaceholders(header->text, {productName});
    content->text = FillPlaceholders(content->text, {productName});
}

void PopupGDPR::OverFifteenToggleOnValueChanged(bool value) {
    isOverFifteen = value;
    DetermineButtonStatus();
}

void PopupGDPR::ConsentConfirmToggleOnValueChanged(bool value) {
    isConsentGiven = value;
    DetermineButtonStatus();
}

void PopupGDPR::DetermineButtonStatus() {
    // Only the look changes: a tap in the disabled style must still reach OnOkButtonTap, which
    // shows the warning.
    okButton->style = isOverFifteen ? enabledButtonStyle : disabledButtonStyle;
    if (isOverFifteen) warning->SetActive(false);
}

void PopupGDPR::OnOkButtonTap() {
    // Consent is not needed to close; leaving that toggle off is an answer too.
    if (isOverFifteen) {
        Close();
    } else {
        warning->SetActive(true);
    }
}

}  // namespace framework
