#pragma once

#include <limits>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "framework/core/common/progress.h"
#include "framework/services/consent/gdpr_consent.h"

namespace engine {
class Container;
}

namespace framework {

class AdService;
class IAppTrackingService;
class NotificationService;
class PelkoAnalytics;
class PelkoFrameworkSettings;
class PelkoGDPRService;
class PelkoPopupHandler;
class PelkoRemoteConfig;
class RatingService;

// The framework's host. It lives for the whole run and keeps the container, and with it the services,
// alive. It brings them up in a fixed order, and then tells them of pauses.
class PelkoFrameworkHandler : public engine::Behaviour {
public:
    // Called by the container, before the wake.
    void Construct(PelkoFrameworkSettings& frameworkSettings, engine::Container& injectionContainer,
                   framework::RatingService& rating, PelkoGDPRService& gdpr,
                   framework::NotificationService& notifications, PelkoRemoteConfig& remote,
                   PelkoAnalytics& analytics, PelkoPopupHandler& popups, IAppTrackingService& appTracking);

    // Turns true when start-up has ended, well or badly. Behind the update popup it stays false.
    bool IsInitialized() const { return isInitialized; }
    // Runs from 0.3 to 1.
    Progress& LoadingProgress() { return loadingProgress; }

    PelkoFrameworkSettings& FrameworkSettings() const { return *settings; }
    engine::Container& Container() const { return *container; }
    framework::RatingService* RatingService() const { return ratingService; }
    PelkoGDPRService& GDPRService() const { return *gdprService; }
    framework::NotificationService& NotificationService() const { return *notificationService; }
    PelkoRemoteConfig& RemoteService() const { return *remoteService; }
    PelkoAnalytics& AnalyticsService() const { return *analyticsService; }
    IAppTrackingService& AppTrackingService() const { return *appTrackingService; }
    // Null until start-up has installed it.
    AdService* AdsService() const { return adsService; }

    bool IsVersionUpToDate() const;

    // For a start-up that asks the player for consent. The present one hands over a fixed consent.
    void ShowGDPRPopup();
    void OnGdprDoesNotApply(bool consent, bool isTrackingEnabled);
    void OnConsentUpdated(const GdprConsent&) {}

    // Also raised while a full-screen ad is up.
    engine::Event<bool> OnApplicationPaused;

private:
    enum class StartUpEnd { Play, MustUpdate };

    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    engine::Task<> StartUp();
    engine::Task<StartUpEnd> Initialize();
    engine::Task<> StartBackendApp();
    engine::Task<> FetchRemoteConfig();
    void OnConfigFetched();
    bool MustUpdate() const;
    void InstallAdService();
    engine::Task<> OnConsentGiven(GdprConsent consent);
    void SetAudienceNetworkAdvertiserTrackingEnabled(bool isEnabled);
    engine::Task<> InitAds();
    void OnAdsInit();
    void OnApplicationPauseCustom(bool pause);

    std::shared_ptr<engine::Container> container;
    PelkoFrameworkSettings* settings = nullptr;
    framework::RatingService* ratingService = nullptr;
    PelkoGDPRService* gdprService = nullptr;
    framework::NotificationService* notificationService = nullptr;
    PelkoRemoteConfig* remoteService = nullptr;
    PelkoAnalytics* analyticsService = nullptr;
    PelkoPopupHandler* PopupHandler = nullptr;
    IAppTrackingService* appTrackingService = nullptr;
    AdService* adsService = nullptr;

    Progress loadingProgress;
    bool isInitialized = false;
    bool adsConsent = true;
    bool analyticsConsent = true;
    bool isAdvertiserTrackingEnabled = false;
};

}  // namespace framework
