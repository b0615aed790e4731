/*
 * Declares the installers through which the framework's services reach the container. Each struct
 * passes itself to engine::Installer as the template argument and lists its bindings in
 * InstallBindings.
 */
#pragma once

#include "engine/inject/installer.h"
#include "framework/core/common/install_service_attribute.h"

// Each binds its service as a single instance.
namespace framework {

struct GDPRInstaller : engine::Installer<GDPRInstaller> {
    void InstallBindings(engine::Container& container);
};

struct RatingInstaller : engine::Installer<RatingInstaller> {
    void InstallBindings(engine::Container& container);
};

struct NotificationInstaller : engine::Installer<NotificationInstaller> {
    void InstallBindings(engine::Container& container);
};

struct RemoteConfigInstaller : engine::Installer<RemoteConfigInstaller> {
    void InstallBindings(engine::Container& container);
};

// The one installer here that also derives from InstallPelkoFrameworkServiceAttribute; dropping
// that base would change its type for whatever looks for the attribute.
struct AppTrackingInstaller : engine::Installer<AppTrackingInstaller>, InstallPelkoFrameworkServiceAttribute {
    void InstallBindings(engine::Container& container);
};

struct AnalyticsInstaller : engine::Installer<AnalyticsInstaller> {
    void InstallBindings(engine::Container& container);
};

}  // namespace framework
