/*
 * Fills the container in two stages: one installer binds the services, the other binds the
 * settings and the factories and then builds the host object at once. Building the host resolves
 * its dependencies from the same container, which is why the second stage relies on the first. The
 * two SDK objects are created last and hang below the host, so they share its place in the object
 * tree.
 */
#include "framework/core/startup/framework_installers.h"

#include "engine/core/scene.h"
#include "engine/inject/signal_bus.h"
#include "framework/core/common/exp_backoff.h"
#include "framework/core/common/sdk_object_creator.h"
#include "framework/core/popups/pelko_popup.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/core/startup/pelko_framework_handler.h"
#include "framework/core/startup/pelko_framework_injector.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/apptracking/app_tracking_service.h"
#include "framework/services/consent/pelko_gdpr_service.h"
#include "framework/services/notifications/notification_service.h"
#include "framework/services/rating/rating_service.h"
#include "framework/services/remoteconfig/pelko_remote_config.h"
#include "framework/services/service_installers.h"

namespace framework {

void PelkoFrameworkInstaller::InstallBindings(engine::Container& container) {
    container.BindTransient<ExpBackoff>();
    GDPRInstaller::Install(container);
    RatingInstaller::Install(container);
    NotificationInstaller::Install(container);
    RemoteConfigInstaller::Install(container);
    AppTrackingInstaller::Install(container);
    AnalyticsInstaller::Install(container);
}

void PelkoFrameworkInjectorInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, so a wrongly set up object fails with a clear message and
    // leaves the container untouched.
    if (!GetObject().Find<PelkoFrameworkInjector>()) {
        throw engine::InjectionError(Describe() + " needs a PelkoFrameworkInjector on its object.");
    }
    engine::SignalBus& signalBus = engine::InstallSignalBus(container);
    // Settings that are already bound win; the asset is loaded only when there are none.
    if (!container.HasBinding<PelkoFrameworkSettings>())
        container.BindInstance(*PelkoFrameworkSettings::LoadAsset());
    signalBus.Declare<PelkoPopupOnCloseSignal>();
    // The factories must be bound before the two Resolve calls below ask for them.
    BindFactories(container);

    const PelkoFrameworkHandler& host = container.Resolve<HostFactory>().Create();
    for (const engine::Template* prefab : {&gameAnalyticsPrefab, &adjustPrefab}) {
        container.Resolve<SdkObjectFactory>().Create(*prefab).GetObject().SetParent(host.GetObject());
    }
}

void PelkoFrameworkInjectorInstaller::BindFactories(engine::Container& container) const {
    const engine::Ref<engine::Scene> scene = GetScene();
    // The prefab is copied into the factory, but the container is captured by reference, so the
    // factory must not be used after the container is gone.
    container.BindInstance(HostFactory([&container, scene, prefab = pelkoFrameworkPrefab ]() -> auto& {
        return container.Instantiate<PelkoFrameworkHandler>(prefab, *scene);
    }));
    container.BindInstance(SdkObjectFactory([&container, scene ](const engine::Template& prefab) -> auto& {
        return container.Instantiate<SdkObjectCreator>(prefab, *scene);
    }));
}

}  // namespace framework
