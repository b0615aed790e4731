/*
 * Installs a local implementation behind each of eleven service interfaces. The setup is loaded
 * from services.json first, so that it is in place before the services are built and the game can
 * call them; the remote values, for one, come from it.
 */
#include "sdk/local/local_services.h"

#include "engine/core/application.h"
#include "sdk/local/house_ads.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/local_dialogs.h"
#include "sdk/local/local_notifications.h"
#include "sdk/services.h"

namespace sdk {

void InstallLocalServices(const ViewTemplates& views) {
    const std::filesystem::path& folder = engine::Application::DataFolder();
    // Without a data folder the load is skipped, and the setup stays as it was.
    if (!folder.empty()) LocalSetup::Current().Load(folder / "services.json");

    // The template argument names the interface under which the object is installed, since
    // `make_unique` gives only the concrete type.
    InstallService<AdMediation>(std::make_unique<HouseAds>(views));
    InstallService<BackendApp>(std::make_unique<LocalBackendApp>());
    InstallService<RemoteValues>(std::make_unique<LocalRemoteValues>());
    InstallService<EventAnalytics>(std::make_unique<LocalEventAnalytics>());
    InstallService<SocialAnalytics>(std::make_unique<LocalSocialAnalytics>());
    InstallService<ProgressionAnalytics>(std::make_unique<LocalProgressionAnalytics>());
    InstallService<Attribution>(std::make_unique<LocalAttribution>());
    InstallService<CrashReporter>(std::make_unique<LocalCrashReporter>());
    InstallService<RatingDialog>(std::make_unique<LocalRatingDialog>(views));
    InstallService<NotificationCenter>(std::make_unique<LocalNotificationCenter>());
    InstallService<InAppBrowser>(std::make_unique<LocalInAppBrowser>(views.page));
}

}  // namespace sdk
