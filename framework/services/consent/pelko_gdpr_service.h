#pragma once

#include <functional>
#include <optional>

#include "engine/core/task.h"
#include "framework/services/consent/gdpr_consent.h"

namespace engine {
class SignalBus;
}

namespace framework {

class PelkoFrameworkSettings;
class PelkoPopupHandler;

// Finds out whether the privacy rules apply to the player, asks for consent once, and stores the answer.
class PelkoGDPRService : public engine::Trackable {
public:
    using GdprConsent = framework::GdprConsent;
    using Callback = std::function<void(const GdprConsent&)>;

    PelkoGDPRService(engine::SignalBus& signalBus, PelkoPopupHandler& popupHandler,
                     const PelkoFrameworkSettings& settings)
        : signalBus(signalBus), popupHandler(popupHandler), settings(settings) {}

    // The first consent goes to `consentGiven`, every later one to `consentUpdated`.
    engine::Task<> Init(Callback consentGiven, Callback consentUpdated);
    // Asks the consent host. A failed request decides nothing; one that takes over 3 s decides "no".
    engine::Task<> SendGdprRequest();
    // Done when the player has answered.
    engine::Task<> ShowConsentDialog();
    void SetConsentState(bool adsConsent, bool analyticsConsent);

    bool IsGdprApplicable() const { return isGdprApplicable.value_or(false); }
    bool IsGdprShown() const;
    bool IsAdsConsentGiven() const;
    bool IsAnalyticsConsentGiven() const;

private:
    engine::SignalBus& signalBus;
    PelkoPopupHandler& popupHandler;
    const PelkoFrameworkSettings& settings;
    std::optional<bool> isGdprApplicable;
    Callback onConsentGiven;
    Callback onConsentUpdated;
};

}  // namespace framework
