#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace sdk {

// What the tasks of the backend's services fail with.
struct BackendError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class DependencyStatus { Available, UnavailableOther };

inline const char* ToText(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

// The app that event analytics, crash reports and remote values stand on.
class BackendApp {
public:
    virtual ~BackendApp() = default;

    virtual engine::Task<DependencyStatus> CheckDependencies() = 0;
    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual bool HasDefaultApp() const = 0;
    virtual engine::Task<std::optional<std::string>> GetInstallationToken(bool forceRefresh) = 0;

    // The token for push messages.
    engine::Event<std::string> tokenReceived;
};

}  // namespace sdk
