/*
 * Registers the framework's services with the injection container, one installer for each area.
 * BindSingle names the service first and then the types it is bound with. Some installers add a
 * second binding, so that the same service is also ticked or reachable through an interface.
 */
#include "framework/services/service_installers.h"

#include "engine/inject/signal_bus.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/analytics/day_index_tracker.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/apptracking/app_tracking_service.h"
#include "framework/services/consent/pelko_gdpr_service.h"
#include "framework/services/notifications/notification_service.h"
#include "framework/services/rating/rating_service.h"
#include "framework/services/remoteconfig/pelko_remote_config.h"

namespace framework {

void GDPRInstaller::InstallBindings(engine::Container& container) {
    container.BindSingle<PelkoGDPRService, engine::SignalBus, PelkoPopupHandler, PelkoFrameworkSettings>();
}

// RatingService takes its settings through Construct, so this binding lists no further types.
void RatingInstaller::InstallBindings(engine::Container& container) {
    container.BindSingle<RatingService>();
}

void NotificationInstaller::InstallBindings(engine::Container& container) {
    container.BindSingle<NotificationService, PelkoFrameworkSettings>();
    container.BindTickable<NotificationService>();
}

void RemoteConfigInstaller::InstallBindings(engine::Container& container) {
    container.BindSingle<PelkoRemoteConfig>();
}

void AppTrackingInstaller::InstallBindings(engine::Container& container) {
    container.BindSingle<AppTrackingService, PelkoFrameworkSettings>();
    // PelkoAnalytics is bound with IAppTrackingService and not with the concrete class, so it
    // depends on this line.
    container.BindInterface<IAppTrackingService, AppTrackingService>();
}

void AnalyticsInstaller::InstallBindings(engine::Container& container) {
    // The tracker is bound here because PelkoAnalytics, on the next line, names it among its
    // types.
    container.BindSingle<DayIndexTracker>();
    container.BindSingle<PelkoAnalytics, PelkoFrameworkSettings, DayIndexTracker, IAppTrackingService>();
    container.BindTickable<PelkoAnalytics>();
}

}  // namespace framework
