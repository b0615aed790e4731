#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/parameters.h"

namespace framework {

class PelkoAnalytics;

// What the three kinds of ad share. They know no ad network: an adapter derives from each kind, calls its
// SDK, and turns the SDK's events into the kind's callbacks.
class AdObject : public engine::Trackable {
public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& Mediation() const { return mediation; }
    // Drops the handlers.
    virtual void Destroy();

    const std::string AdUnit;
    std::string Placement;
    engine::Event<> OnAdFailed;

protected:
    // `kind` is the log tag.
    AdObject(std::string kind, PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
             std::string placement);

    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    void DebugLog(const std::string& message) const;

    PelkoAnalytics& analytics;

private:
    std::string kind;
    std::string mediation;
};

// An ad that is fetched, shown once, completed and fetched again.
class FullScreenAd : public AdObject {
public:
    virtual void Fetch();
    // Fetches, unless that is switched off.
    void AutoFetch();
    virtual void Show(const std::string& placement, const sdk::Parameters& impressionExtras) = 0;
    virtual bool IsLoaded() const { return isLoaded; }

    // The handlers of the current show: each completion clears them.
    engine::Event<bool> OnComplete;
    engine::Event<bool> OnAvailabilityChanged;
    // More parameters for the current show's impression.
    sdk::Parameters extras;

protected:
    FullScreenAd(std::string kind, PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
                 bool autofetch);

    void UnregisterEvents() override;
    void SetLoaded(bool loaded);
    void RaiseCompletion(bool result);
    void OnAdExpiredCallback();

    const bool autoFetch;

private:
    bool isLoaded = false;
};

}  // namespace framework
