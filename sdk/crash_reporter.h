#pragma once

#include <exception>
#include <string>

namespace sdk {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    // The user id and the custom keys go with every later report.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // A breadcrumb.
    virtual void Log(const std::string& message) = 0;
    // A non-fatal report.
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace sdk
