#pragma once

#include "engine/inject/factory.h"
#include "engine/inject/installer.h"

namespace framework {

class PelkoFrameworkHandler;
class SdkObjectCreator;

// Binds the services, all but the ad service, which start-up installs later.
class PelkoFrameworkInstaller : public engine::InstallerBehaviour {
public:
    void InstallBindings(engine::Container& container) override;
};

// Binds the settings and makes the host. The host asks for every service and for the popup handler, so
// this installer must come after theirs. It needs a PelkoFrameworkInjector on its object.
class PelkoFrameworkInjectorInstaller : public engine::InstallerBehaviour {
public:
    using HostFactory = engine::Factory<PelkoFrameworkHandler>;
    using SdkObjectFactory = engine::Factory<SdkObjectCreator, const engine::Template&>;

    engine::Template pelkoFrameworkPrefab;
    engine::Template gameAnalyticsPrefab;
    engine::Template adjustPrefab;

    void InstallBindings(engine::Container& container) override;

private:
    void BindFactories(engine::Container& container) const;
};

}  // namespace framework
