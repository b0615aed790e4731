#pragma once

#include "engine/inject/installer.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {

// Binds the ad service and its ad objects to the classes of the mediation's module. Start-up runs it once
// the remote values are in.
class AdServiceInstaller : public engine::Installer<AdServiceInstaller> {
public:
    void Construct(const PelkoFrameworkSettings& frameworkSettings, PelkoAnalytics& pelkoAnalytics);
    void InstallBindings(engine::Container& container);

private:
    const PelkoFrameworkSettings* settings = nullptr;
    PelkoAnalytics* analytics = nullptr;
};

}  // namespace framework
