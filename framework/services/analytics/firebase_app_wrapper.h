#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace framework {

class FirebaseAppWrapper {
public:
    static bool IsInitialized();
    // Makes event analytics and the crash reporter ready. Gives false when the dependencies are missing,
    // and also when it has succeeded before.
    static engine::Task<bool> Init();
    static engine::Task<std::optional<std::string>> GetInstanceToken();
};

}  // namespace framework
