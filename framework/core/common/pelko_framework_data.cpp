#include "framework/core/common/pelko_framework_data.h"

#include "engine/platform/preferences.h"

namespace framework {
namespace {

// Despite its name, 1 means a returning player.
constexpr const char* kIsNewUserKey = "PelkoFramework.IsNewUser";
constexpr const char* kSessionCountKey = "PelkoFramework.SessionCountKey";

}  // namespace

bool PelkoFrameworkData::IsNewUser() {
    return engine::Preferences::GetInt(kIsNewUserKey) == 0;
}

void PelkoFrameworkData::Save() {
    engine::Preferences::SetInt(kIsNewUserKey, 1);
}

int PelkoFrameworkData::SessionCount() {
    return engine::Preferences::GetInt(kSessionCountKey);
}

void PelkoFrameworkData::SetSessionCount(int count) {
    engine::Preferences::SetInt(kSessionCountKey, count);
}

}  // namespace framework
