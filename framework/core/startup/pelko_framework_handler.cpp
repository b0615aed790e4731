/*
 * Brings the framework up as a chain of coroutines and afterwards passes pauses on to the
 * services. Construct supplies the dependencies, Awake publishes the host, and Start launches the
 * chain: backend app, remote configuration, version check, ad service, consent, then rating and
 * notifications. The order matters, because the version check follows the fetch of the
 * configuration and the consent step uses the ad service. A failed step is reported and the game
 * still starts; only a required update holds it back. Ad initialisation runs on its own and may
 * finish after start-up has ended.
 */
#include "framework/core/startup/pelko_framework_handler.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/scene.h"
#include "engine/inject/container.h"
#include "framework/core/common/pelko_framework_data.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/pelko_framework.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/core/startup/ab_test_bookkeeping.h"
#include "framework/core/startup/pelko_version_utils.h"
#include "framework/core/startup/update_popup.h"
#include "framework/services/ads/ad_service.h"
#include "framework/services/ads/ad_service_installer.h"
#include "framework/services/analytics/firebase_app_wrapper.h"
#include "framework/services/analytics/firebase_crashlytics_wrapper.h"
#include "framework/services/analytics/game_analytics_wrapper.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/consent/popup_gdpr.h"
#include "framework/services/notifications/notification_service.h"
#include "framework/services/rating/rating_service.h"
#include "framework/services/remoteconfig/pelko_remote_config.h"
#include "sdk/ad_mediation.h"
#include "sdk/services.h"

namespace framework {
namespace {

using engine::Task;

constexpr const char* kMainScene = "PelkoMainScene";
constexpr float kAppStartTimeLimit = 5;
constexpr float kRemoteConfigTimeLimit = 10;

constexpr GdprConsent kFixedConsent{.IsGdprApplicable = false,
                                    .IsGdprShown = true,
                                    .IsAdsConsentGiven = true,
                                    .IsAnalyticsConsentGiven = true};

}  // namespace

// Only the container is shared in ownership. The other dependencies are kept as plain pointers, so
// they rely on the container, or whoever else owns them, outliving their use here.
void PelkoFrameworkHandler::Construct(PelkoFrameworkSettings& frameworkSettings,
                                      engine::Container& injectionContainer, framework::RatingService& rating,
                                      PelkoGDPRService& gdpr, framework::NotificationService& notifications,
                                      PelkoRemoteConfig& remote, PelkoAnalytics& analytics,
                                      PelkoPopupHandler& popups, IAppTrackingService& appTracking) {
    settings = &frameworkSettings;
    container = injectionContainer.shared_from_this();
    ratingService = &rating;
    gdprService = &gdpr;
    notificationService = &notifications;
    remoteService = &remote;
    analyticsService = &analytics;
    PopupHandler = &popups;
    appTrackingService = &appTracking;
}

void PelkoFrameworkHandler::Awake() {
    engine::Scenes::KeepAcrossLoads(GetObject());
    PelkoLog::SetLogLevel(settings->LogLevel);
    // PelkoFrameworkInjector tests this pointer when it wakes: once it is set, later scenes run
    // only their own context instead of starting the framework again.
    PelkoFramework::frameworkHandler = *this;
}

void PelkoFrameworkHandler::Start() {
    // The task is not awaited, so Start returns at the first real wait and the remaining steps go
    // on over later frames.
    StartUp();
}

Task<> PelkoFrameworkHandler::StartUp() {
    try {
        const StartUpEnd end = co_await Initialize();
        // Leaving here skips both PelkoFramework::Init and the flag, so whoever waits for
        // IsInitialized stays behind the popup.
        if (end == StartUpEnd::MustUpdate) co_return;
    } catch (const std::exception& error) {
        // An exception from any awaited step lands here and is swallowed after being reported.
        // Control then falls through to the normal ending, so the game starts even if some
        // services were never set up.
        const std::string report = "PelkoFramework Init Error." + FullText(error);
        engine::Log::Info("[PelkoFramework] {}", report);
        analyticsService->TrackCrash(std::runtime_error(report));
    }
    PelkoFramework::Init();
    // Set after Init, so that code which sees the flag can count on Init having run.
    isInitialized = true;
}

Task<PelkoFrameworkHandler::StartUpEnd> PelkoFrameworkHandler::Initialize() {
    if (isInitialized) co_return StartUpEnd::Play;
    analyticsService->InitMMP();
    loadingProgress.Report(0.3f);

    GameAnalyticsWrapper::PrepareGameAnalytics(*settings);
    // Neither this step nor the next lets a standard exception out, so a slow or failing backend
    // delays start-up but does not end it.
    co_await StartBackendApp();
    loadingProgress.Report(0.5f);

    co_await FetchRemoteConfig();
    OnConfigFetched();
    loadingProgress.Report(0.6f);

    // Tracking is taken as authorised: the player is not asked.
    isAdvertiserTrackingEnabled = true;
    loadingProgress.Report(0.7f);

    // Tested before the ad service is installed: behind the update popup no ads are set up, no
    // consent is applied and the session is not counted.
    if (MustUpdate()) {
        analyticsService->TrackLogProgress("update_popup", kStepStarted);
        PopupHandler->Show<UpdatePopup>();
        co_return StartUpEnd::MustUpdate;
    }

    // Must come before OnConsentGiven, which uses adsService without a null check.
    InstallAdService();
    OnConsentGiven(kFixedConsent);
    // The sum stops at the largest value instead of overflowing, so a very high count does not
    // turn negative.
    PelkoFrameworkData::SetSessionCount(engine::SaturatingAdd(PelkoFrameworkData::SessionCount(), 1));
    analyticsService->SetCurrentScene("Loading");
    loadingProgress.Report(0.8f);
    loadingProgress.Report(0.9f);

    analyticsService->TrackLogProgress("rating_service_init", kStepStarted);
    ratingService->Initialize();
    analyticsService->TrackLogProgress("notification_service_init", kStepStarted);
    notificationService->Initialize();
    loadingProgress.Report(1.0f);
    co_return StartUpEnd::Play;
}

Task<> PelkoFrameworkHandler::StartBackendApp() {
    constexpr const char* kStep = "firebase_app_init";
    analyticsService->TrackLogProgress(kStep, kStepStarted);
    try {
        const bool isReady = co_await engine::WithTimeLimit(FirebaseAppWrapper::Init(), kAppStartTimeLimit,
                                                            engine::Clock::Game);
        // A false result and an exception are both logged as a failed step, and in either case
        // start-up goes on.
        analyticsService->TrackLogProgress(kStep, isReady ? kStepDone : kStepFailed);
    } catch (const std::exception&) {
        analyticsService->TrackLogProgress(kStep, kStepFailed);
    }
}

Task<> PelkoFrameworkHandler::FetchRemoteConfig() {
    constexpr const char* kStep = "firebase_remote_init";
    analyticsService->TrackLogProgress(kStep, kStepStarted);
    try {
        co_await engine::WithTimeLimit(remoteService->Init(), kRemoteConfigTimeLimit, engine::Clock::Game);
        analyticsService->TrackLogProgress(kStep, kStepDone);
    } catch (const std::exception& error) {
        analyticsService->TrackLogProgress(kStep, kStepFailed);
        // Unlike a failure of the backend app, this one is also reported as a crash, with the full
        // error text. It is not rethrown, so OnConfigFetched still runs.
        analyticsService->TrackCrash(
            std::runtime_error("Firebase Remote Timeout or Exception. " + FullText(error)));
        engine::Log::Info("[PelkoFramework] Firebase Remote Timeout or Exception. {}", error.what());
    }
}

void PelkoFrameworkHandler::OnConfigFetched() {
    // Without a fetched configuration the stored tests are left alone. Recording an empty list in
    // that case would report every stored test as finished.
    if (remoteService->isFetched()) RecordABTests(remoteService->GetABList(), *analyticsService);
    PelkoFrameworkData::Save();
}

bool PelkoFrameworkHandler::IsVersionUpToDate() const {
    // With 1.3.0 as the latest version and 1.2.9 installed the comparison gives 1, so the result
    // is false. If either version is empty it gives 0, which counts as up to date, so a missing
    // setting does not block the player.
    return PelkoVersionUtils::CompareVersions(settings->LatestAppVersion(), engine::Device::Info().version) <=
           0;
}

bool PelkoFrameworkHandler::MustUpdate() const {
    // Scenes are loaded beside the active one, which is therefore the oldest.
    const std::vector<engine::Scene*> scenes = engine::Scenes::Open();
    // The emptiness test comes first because front() is undefined on an empty list. An outdated
    // version forces the popup only if the oldest open scene is the main one.
    return !scenes.empty() && scenes.front()->Name() == kMainScene && !IsVersionUpToDate();
}

void PelkoFrameworkHandler::InstallAdService() {
    analyticsService->TrackLogProgress("ads_service_install", kStepStarted);
    AdServiceInstaller::Install(*container);
    // Kept as a plain pointer, and null until this point; OnApplicationPause tests it for that
    // reason.
    adsService = &container->Resolve<AdService>();
    analyticsService->TrackLogProgress("ads_service_install", kStepDone);
}

// A task, though it never waits, so that its failure is logged and does not end the start-up.
Task<> PelkoFrameworkHandler::OnConsentGiven(GdprConsent consent) {
    // Consent is needed only where GDPR applies. With kFixedConsent IsGdprApplicable is false, so
    // both results are true whatever the two consent flags hold.
    adsConsent = consent.IsAdsConsentGiven || !consent.IsGdprApplicable;
    analyticsConsent = consent.IsAnalyticsConsentGiven || !consent.IsGdprApplicable;
    engine::Log::Info("[PelkoFramework] Ads Consent:{}", sdk::ToText(adsConsent));
    engine::Log::Info("[PelkoFramework] Analytics Consent:{}", sdk::ToText(analyticsConsent));

    analyticsService->TrackLogProgress("analytics_init", kStepStarted);
    analyticsService->Init(analyticsConsent, isAdvertiserTrackingEnabled);
    SetAudienceNetworkAdvertiserTrackingEnabled(isAdvertiserTrackingEnabled);
    analyticsService->TrackLogProgress("analytics_init", kStepDone);

    // The ad service learns the consent before InitAds starts it.
    adsService->SetConsent(adsConsent);
    // Not awaited: the Crashlytics keys below are set without waiting for the ads to finish
    // initialising.
    InitAds();

    FirebaseCrashlyticsWrapper::InitKeys(analyticsConsent);
    FirebaseCrashlyticsWrapper::SetCustomKey("PelkoFrameworkAppVersion", engine::Device::Info().version);
    co_return;
}

void PelkoFrameworkHandler::SetAudienceNetworkAdvertiserTrackingEnabled(bool isEnabled) {
    sdk::Service<sdk::AdMediation>().SetDataProcessingOptions({});
    engine::Log::Info("[PelkoFramework] Audience Network Advertiser Tracking enabled:{}",
                      sdk::ToText(isEnabled));
}

Task<> PelkoFrameworkHandler::InitAds() {
    analyticsService->TrackLogProgress("ads_service_init", kStepStarted);
    co_await adsService->Init(GetObject());
    OnAdsInit();
    analyticsService->TrackLogProgress("ads_service_init", kStepDone);
}

void PelkoFrameworkHandler::OnAdsInit() {
    // Added only after Init has finished. A full-screen ad is treated as a pause through the
    // reduced handler, so the game and analytics hear of it while the ad and notification services
    // do not.
    adsService->OnInterstitialShown.Add(*this, &PelkoFrameworkHandler::OnApplicationPauseCustom);
    adsService->OnRewardedShown.Add(*this, &PelkoFrameworkHandler::OnApplicationPauseCustom);
}

void PelkoFrameworkHandler::ShowGDPRPopup() {
    PopupHandler->Show<PopupGDPR>();
}

// Does only the analytics part of OnConsentGiven. It neither starts the ads nor stores the two
// values in the consent fields.
void PelkoFrameworkHandler::OnGdprDoesNotApply(bool consent, bool isTrackingEnabled) {
    analyticsService->TrackLogProgress("analytics_init", kStepStarted);
    analyticsService->Init(consent, isTrackingEnabled);
    analyticsService->TrackLogProgress("analytics_init", kStepDone);
}

void PelkoFrameworkHandler::OnApplicationPause(bool isPaused) {
    OnApplicationPauseCustom(isPaused);
    // A pause can arrive while start-up is still waiting for the backend, before the ad service
    // exists.
    if (adsService) adsService->OnApplicationPaused(isPaused);
    // This service expects focus, the opposite of a pause, hence the negation.
    notificationService->OnApplicationFocus(!isPaused);
}

// The part of a pause that real pauses and full-screen ads have in common. Listeners to the event
// are told before analytics.
void PelkoFrameworkHandler::OnApplicationPauseCustom(bool pause) {
    OnApplicationPaused.Raise(pause);
    analyticsService->OnApplicationPaused(pause);
}

}  // namespace framework
