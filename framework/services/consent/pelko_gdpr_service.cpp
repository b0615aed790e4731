/*
 * Decides whether the player must be asked for consent and stores the answer in preferences.
 * SendGdprRequest has to finish before Init, because until it has set a value the player counts as
 * outside the rules. Init then either reports the stored flags or shows the popup and waits for it
 * to close. Both paths end in SetConsentState, which writes the flags and calls one of the two
 * callbacks.
 */
#include "framework/services/consent/pelko_gdpr_service.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_request.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/consent/popup_gdpr.h"
#include "sdk/parameters.h"

namespace framework {
namespace {

namespace Preferences = engine::Preferences;

constexpr const char* kTag = "PelkoGDPRService";
// Answers are found again by these keys; a renamed shown key could put the popup before players
// who have already answered.
constexpr const char* kShownKey = "Pelko.GDPRConsent.IsShown";
constexpr const char* kAdsKey = "Pelko.GDPRConsent.Ads";
constexpr const char* kAnalyticsKey = "Pelko.GDPRConsent.Analytics";
constexpr float kRequestTimeLimit = 3;

// The rules apply unless the answer plainly says that they do not.
bool SaysRulesApply(std::string_view answer) {
    constexpr std::string_view kMember = "is_request_in_eea_or_unknown\":";
    // The quote and colon belong to the search text, so the value follows at once: after them "
    // false}" trims to "false}" and gives false, while true, null or a missing member gives true.
    const size_t at = answer.find(kMember);
    return at == std::string_view::npos || !Trim(answer.substr(at + kMember.size())).starts_with("false");
}

}  // namespace

std::string GdprConsent::ToString() const {
    return fmt::format("Applicable: {}, Shown: {}, Ads: {}, Analytics: {}", sdk::ToText(IsGdprApplicable),
                       sdk::ToText(IsGdprShown), sdk::ToText(IsAdsConsentGiven),
                       sdk::ToText(IsAnalyticsConsentGiven));
}

engine::Task<> PelkoGDPRService::Init(Callback consentGiven, Callback consentUpdated) {
    onConsentGiven = std::move(consentGiven);
    onConsentUpdated = std::move(consentUpdated);
    // Checked first, so a player who has answered is not asked again even if the rules apply.
    if (IsGdprShown()) {
        SetConsentState(IsAdsConsentGiven(), IsAnalyticsConsentGiven());
        PelkoLog::Log(kTag, "User was applicable for GDPR & already shown Consent Popup.");
    } else if (!IsGdprApplicable()) {
        SetConsentState(IsAdsConsentGiven(), IsAnalyticsConsentGiven());
        PelkoLog::Log(kTag, "User is not Applicable for GDPR.");
    } else {
        PelkoLog::Log(kTag, "User is applicable for GDPR. Need to get consent. Showing Consent Popup.");
        co_await ShowConsentDialog();
    }
}

engine::Task<> PelkoGDPRService::SendGdprRequest() {
    const std::string url = settings.ConsentHost() + "/getconfig/pubvendors";
    try {
        const engine::WebResponse response = co_await engine::WebGet(url, kRequestTimeLimit);
        const bool succeeded = response.result == engine::WebResponse::Result::Success;
        engine::Log::Info("[PelkoFramework] GDPR request response: {}",
                          succeeded ? response.text : response.error);
        // An unsuccessful response leaves the value as it was; an unset one reads as false in
        // IsGdprApplicable.
        if (succeeded) isGdprApplicable = SaysRulesApply(response.text);
    } catch (const std::exception& error) {
        engine::Log::Info("[PelkoFramework] GDPR request exception: {}", FullText(error));
        isGdprApplicable = false;
    }
}

engine::Task<> PelkoGDPRService::ShowConsentDialog() {
    popupHandler.Show<PopupGDPR>();
    const engine::CompletionSource<bool> answer;
    // The subscription ends with this call.
    const engine::Trackable listener;
    signalBus.Subscribe<PelkoPopupOnCloseSignal>(listener, [answer](const PelkoPopupOnCloseSignal& signal) {
        // Other popups can send the same signal; the exact type match also makes the static_cast
        // below valid.
        if (typeid(signal.PelkoPopup) != typeid(PopupGDPR)) return;
        answer.Complete(static_cast<const PopupGDPR&>(signal.PelkoPopup).isConsentGiven);
    });

    const bool consent = co_await answer.GetTask();
    // Written before SetConsentState, so that its callback already gets IsGdprShown as true.
    Preferences::SetInt(kShownKey, 1);
    SetConsentState(consent, consent);
}

void PelkoGDPRService::SetConsentState(bool adsConsent, bool analyticsConsent) {
    Preferences::SetInt(kAdsKey, adsConsent ? 1 : 0);
    Preferences::SetInt(kAnalyticsKey, analyticsConsent ? 1 : 0);
    // The exchange empties onConsentGiven before the call, so even a SetConsentState made from
    // inside the callback goes to onConsentUpdated.
    const Callback callback = onConsentGiven ? std::exchange(onConsentGiven, nullptr) : onConsentUpdated;
    if (callback)
        callback({IsGdprApplicable(), IsGdprShown(), IsAdsConsentGiven(), IsAnalyticsConsentGiven()});
}

bool PelkoGDPRService::IsGdprShown() const {
    return Preferences::GetInt(kShownKey) == 1;
}

bool PelkoGDPRService::IsAdsConsentGiven() const {
    return Preferences::GetInt(kAdsKey) == 1;
}

bool PelkoGDPRService::IsAnalyticsConsentGiven() const {
    return Preferences::GetInt(kAnalyticsKey) == 1;
}

}  // namespace framework
