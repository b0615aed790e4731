#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/type_name.h"

// The run's outside services, one for each interface of this folder.
namespace sdk {

// Replaces the one installed before, so install before the framework starts.
template <class Interface, class T = Interface>
T& InstallService(std::unique_ptr<T> service) {
    T& installed = *service;
    engine::RunState<std::unique_ptr<Interface>>() = std::move(service);
    return installed;
}

// Throws if none is installed.
template <class Interface>
Interface& Service() {
    const auto& service = engine::RunState<std::unique_ptr<Interface>>();
    if (!service)
        throw std::logic_error("Install a service for " + engine::TypeName(typeid(Interface)) + " first.");
    return *service;
}

}  // namespace sdk
