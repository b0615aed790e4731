#pragma once

namespace framework {

// Holds whole seconds since 1970-01-01 UTC, as a text.
inline constexpr const char* kFirstOpenTimeKey = "PelkoGames.Framework.Config.FirstOpenTime";

// What the framework remembers of the player.
class PelkoFrameworkData {
public:
    static bool IsNewUser();
    // From now on the player is a returning one.
    static void Save();

    static int SessionCount();
    static void SetSessionCount(int count);
};

}  // namespace framework
