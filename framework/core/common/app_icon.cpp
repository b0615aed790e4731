#include "framework/core/common/app_icon.h"

#include "framework/core/common/pelko_log.h"

namespace framework {
namespace {

void LogUnsupported(const std::string& operation) {
    PelkoLog::Log("AppIcon", operation + " is not supported on this device.");
}

}  // namespace

bool iOS::SupportsAlternateIcons() {
    LogUnsupported("SupportsAlternateIcons");
    return false;
}

std::string iOS::AlternateIconName() {
    LogUnsupported("AlternateIconName");
    return "";
}

void iOS::SetAlternateIconName(const std::string&) {
    LogUnsupported("SetAlternateIconName");
}

}  // namespace framework
