/*
 * Checks the order in which the user's data folder is looked for: XDG_DATA_HOME, then HOME, then
 * the user database. A guard sets both variables for one case at a time and puts them back after
 * it.
 */
#include "engine/platform/folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets a variable of the environment, or unsets it for nothing, until this ends.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name) {
        // Whether the variable existed is remembered along with its text, so one that was unset is
        // unset again at the end, not left empty.
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { Set(before ? before->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    const char* name;
    std::optional<std::string> before;
};

TEST(UserDataFolder, IsFoundWithoutTheEnvironmentInTheUserDatabase) {
    const passwd* const entry = getpwuid(getuid());
    // The last three cases need an absolute home from the database, so an account without one
    // skips the test.
    if (!entry || !entry->pw_dir || !fs::path(entry->pw_dir).is_absolute())
        GTEST_SKIP() << "this account has no home in the user database";
    const fs::path account = entry->pw_dir;
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path folder;
    };
    // A relative path is treated like a missing one: with "relative" and "/home/ada" the answer is
    // "/home/ada/.local/share/game".
    const Case cases[] = {
        {"/data", "/home/ada", "/data/game"},
        {"relative", "/home/ada", "/home/ada/.local/share/game"},
        {nullptr, "", account / ".local/share/game"},
        {nullptr, nullptr, account / ".local/share/game"},
        {nullptr, "relative", account / ".local/share/game"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const EnvironmentVariable homeVariable("HOME", home);
        EXPECT_EQ(engine::UserDataFolder("game"), folder) << (home ? home : "no HOME");
    }
}

}  // namespace
