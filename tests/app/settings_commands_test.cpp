/*
 * Tests the import of a settings sheet and the validation of the settings asset, by exit code,
 * error output and the saved file. The fixture copies the real asset into a temporary folder for
 * each test, and Run keeps the latest command's error output in complaints, so check that before
 * the next command.
 */
#include <algorithm>

#include "app/settings_commands.h"

#include <gmock/gmock.h>

#include "framework/core/settings/pelko_framework_settings.h"
#include "tests/support/temporary_folder.h"

namespace app {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SettingsCommands : public testing::Test {
protected:
    SettingsCommands() { std::filesystem::copy(framework::PelkoFrameworkSettings::AssetFile(), asset); }

    // Runs the command and keeps what it wrote to the error stream.
    template <class Command>
    int Run(Command command) {
        testing::internal::CaptureStderr();
        const int exitCode = command();
        complaints = testing::internal::GetCapturedStderr();
        return exitCode;
    }

    int Import(const char* sheet) {
        // A null sheet writes nothing, which stands for a missing file only while no earlier
        // import has left a keys.csv.
        if (sheet) folder.Write("keys.csv", sheet);
        return Run([this] { return ImportSettings(folder.Path() / "keys.csv", asset); });
    }
    int Validate() {
        return Run([this] { return ValidateSettings(asset); });
    }

    // Declared before asset, whose initializer uses the folder's path.
    const TemporaryFolder folder;
    const std::filesystem::path asset = folder.Path() / "settings.json";
    std::string complaints;
};

TEST_F(SettingsCommands, AnImportIsSavedAndValidationSeesWhatItLeftOut) {
    EXPECT_EQ(Validate(), 0);
    // An import replaces rather than merges: this sheet has one AppLovin row, so the settings it
    // does not mention are emptied and validation then fails.
    EXPECT_EQ(Import("Type,Data,Platform,Value\nAppLovin,SDK Key,,new-key\n"), 0);
    EXPECT_THAT(complaints, AllOf(HasSubstr("ReachDayEvents is now empty"), HasSubstr("no \"AdMob\" rows")));
    EXPECT_THAT(folder.Read("settings.json"), HasSubstr(R"("maxSdkKey": "new-key")"));
    EXPECT_NE(Validate(), 0);
    EXPECT_THAT(complaints, HasSubstr("The GADApplicationIdentifier is empty or null."));
}

TEST_F(SettingsCommands, ABadSheetIsNamedAndChangesNothing) {
    const std::string before = folder.Read("settings.json");
    // The missing file comes first because the later cases leave a keys.csv behind. The third
    // sheet has a good row before the short one, which shows that no part of a bad sheet is saved.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "keys.csv: the file is missing"},
        {"Type,Data,Platform,Value\n", "keys.csv: no rows below line 1"},
        {"Type,Data,Platform,Value\nAppLovin,SDK Key,,key\nMAX,Banner\n",
         "keys.csv: line 3: expected 4 cells, found 2"},
        {"Type,Data\nMAX,Banner", "keys.csv: line 1: expected 4 cells, found 2"},
    };
    for (const auto& [sheet, complaint] : cases) {
        EXPECT_NE(Import(sheet), 0);
        EXPECT_THAT(complaints, HasSubstr(complaint));
        // One line break means one message, with no further complaints after it.
        EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
        EXPECT_EQ(folder.Read("settings.json"), before);
    }
}

TEST_F(SettingsCommands, AMalformedAssetGivesOneMessage) {
    folder.Write("settings.json", "{\n,");
    EXPECT_NE(Validate(), 0);
    EXPECT_EQ(complaints, asset.string() + ": line 2, column 1: not valid JSON\n");
}

}  // namespace
}  // namespace app
