#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/inject/container.h"

namespace framework {

// Marks a service installer, which derives from it.
struct InstallPelkoFrameworkServiceAttribute {
    // Runs the type's static Install, or logs that it has none.
    template <class InstallerType>
    static void InvokeInstaller(engine::Container& container) {
        if constexpr (requires { InstallerType::Install(container); }) {
            InstallerType::Install(container);
        } else {
            engine::Log::Info("Method of {} is missing", engine::TypeName(typeid(InstallerType)));
        }
    }
};

}  // namespace framework
