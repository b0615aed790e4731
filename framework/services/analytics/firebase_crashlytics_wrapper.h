#pragma once

#include <exception>
#include <string>

namespace framework {

// Every call is dropped until Init has run.
class FirebaseCrashlyticsWrapper {
public:
    static bool IsInitialized();
    static void Init();

    // With consent, the advertising identifier becomes the reports' user id.
    static void InitKeys(bool consent);
    static void SetLevelIdKey(const std::string& levelId);
    static void SetLevelKey(const std::string& level);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void LogException(const std::exception& exception);
    static void Log(const std::string& message);
};

}  // namespace framework
