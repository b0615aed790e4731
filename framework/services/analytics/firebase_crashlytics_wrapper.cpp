/*
 * Passes keys, messages and exceptions to the crash reporter once Init has switched its collection
 * on. The run state holds the flag that the forwarding calls test, and FirebaseAppWrapper::Init is
 * where the start comes from.
 */
#include "framework/services/analytics/firebase_crashlytics_wrapper.h"

#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "sdk/crash_reporter.h"
#include "sdk/services.h"

namespace framework {
namespace {

struct CrashReporterState {
    bool isEnabled = true;
    bool isInitialized = false;
};

sdk::CrashReporter& Sdk() {
    return sdk::Service<sdk::CrashReporter>();
}

}  // namespace

bool FirebaseCrashlyticsWrapper::IsInitialized() {
    return engine::RunState<CrashReporterState>().isInitialized;
}

void FirebaseCrashlyticsWrapper::Init() {
    auto& state = engine::RunState<CrashReporterState>();
    // Makes a repeated call harmless: collection is switched on once in a run.
    if (!state.isEnabled || state.isInitialized) return;
    Sdk().SetCollectionEnabled(true);
    state.isInitialized = true;
}

void FirebaseCrashlyticsWrapper::InitKeys(bool consent) {
    // Without consent the user id is left as it is, not cleared.
    if (IsInitialized() && consent) Sdk().SetUserId(engine::Device::Info().advertisingId);
}

void FirebaseCrashlyticsWrapper::SetLevelIdKey(const std::string& levelId) {
    // The two level keys go through SetCustomKey, which makes the readiness check for them.
    // Setting a key again for the next level uses the same name, so the names must stay constant.
    SetCustomKey("levelId", levelId);
}

void FirebaseCrashlyticsWrapper::SetLevelKey(const std::string& level) {
    SetCustomKey("levelNumber", level);
}

void FirebaseCrashlyticsWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    if (IsInitialized()) Sdk().SetCustomKey(key, value);
}

void FirebaseCrashlyticsWrapper::LogException(const std::exception& exception) {
    if (IsInitialized()) Sdk().LogException(exception);
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message) {
    if (IsInitialized()) Sdk().Log(message);
}

}  // namespace framework
