/*
 * Checks the platform dependencies of Firebase and then opens the way for the crash reporter and
 * event analytics, whose wrappers drop calls until this has happened. The outcome is kept in the
 * run state.
 */
#include "framework/services/analytics/firebase_app_wrapper.h"

#include <fmt/format.h>

#include "engine/core/run_state.h"
#include "framework/core/common/pelko_log.h"
#include "framework/services/analytics/firebase_analytics_wrapper.h"
#include "framework/services/analytics/firebase_crashlytics_wrapper.h"
#include "sdk/backend_app.h"
#include "sdk/services.h"

namespace framework {
namespace {

constexpr const char* kTag = "FirebaseAppWrapper";

struct AppState {
    bool isInitialized = false;
};

}  // namespace

bool FirebaseAppWrapper::IsInitialized() {
    return engine::RunState<AppState>().isInitialized;
}

engine::Task<bool> FirebaseAppWrapper::Init() {
    // A repeated call ends here with false, so a caller that wants to know whether Firebase is up
    // has to ask IsInitialized.
    if (IsInitialized()) co_return false;
    auto& app = sdk::Service<sdk::BackendApp>();
    const sdk::DependencyStatus status = co_await app.CheckAndFixDependencies();
    if (status == sdk::DependencyStatus::Available) {
        // Available dependencies are not enough for a true result: the default app must exist too.
        engine::RunState<AppState>().isInitialized = app.HasDefaultApp();
        PelkoLog::Log(kTag, "Firebase is ready to use.");
        FirebaseCrashlyticsWrapper::Init();
        FirebaseAnalyticsWrapper::SetInitialized(true);
    } else {
        PelkoLog::LogE(kTag, fmt::format("Could not resolve all Firebase dependencies: {}.", ToText(status)));
    }
    co_return IsInitialized();
}

engine::Task<std::optional<std::string>> FirebaseAppWrapper::GetInstanceToken() {
    // Without a forced refresh the service may answer with a token that it already holds. Its task
    // is returned as it is, with no check of IsInitialized.
    return sdk::Service<sdk::BackendApp>().GetInstallationToken(/*forceRefresh=*/false);
}

}  // namespace framework
