#pragma once

#include "engine/core/behaviour.h"
#include "engine/inject/container.h"

namespace engine {

// An installer that a scene fills in and gives to its context.
class InstallerBehaviour : public Behaviour {
public:
    virtual void InstallBindings(Container& container) = 0;
};

// The base of an installer that others run. Derived has an InstallBindings, and may have a Construct.
template <class Derived>
class Installer {
public:
    static void Install(Container& container) {
        Derived installer;
        container.Inject(installer);
        installer.InstallBindings(container);
    }
};

}  // namespace engine
