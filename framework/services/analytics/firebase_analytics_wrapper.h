#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/parameters.h"

namespace framework {

// Has no queue: every call is dropped until FirebaseAppWrapper has marked it ready.
class FirebaseAnalyticsWrapper {
public:
    static bool IsInitialized();
    static void SetInitialized(bool isInitialized);

    // Every value is sent as its text.
    static void LogAppEvent(const std::string& key, const sdk::Parameters& parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Logs an event of that name.
    static void SetUserProperty(const std::string& property);
    static void SetSceneView(const std::string& scene);
    static void SetConsent(bool consent);
    static void ListenTokenReceived(engine::Trackable& owner, std::function<void(std::string)> handler);
};

}  // namespace framework
