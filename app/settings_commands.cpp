/*
 * Runs the two settings operations through one frame, RunOnAsset, which loads the asset, passes it
 * to the operation and turns the outcome into an exit code. The operations report through the log,
 * which a listener prints for as long as the frame runs.
 */
#include "app/settings_commands.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/platform/atomic_write.h"
#include "engine/platform/open_file.h"
#include "framework/core/settings/pelko_framework_settings.h"

namespace app {
namespace {

using framework::PelkoFrameworkSettings;

// Only Info goes to stdout, so redirecting it leaves the warnings and errors on the terminal.
void PrintReportLine(engine::LogLevel level, std::string_view line) {
    fmt::print(level == engine::LogLevel::Info ? stdout : stderr, "{}\n", line);
}

// The operation takes the settings and their path, and gives false for failure. An exception
// counts as failure too, after its message is logged.
template <class Operation>
int RunOnAsset(std::filesystem::path asset, Operation operation) {
    const engine::LogListener report(PrintReportLine);
    try {
        if (asset.empty()) asset = PelkoFrameworkSettings::AssetFile();
        return operation(PelkoFrameworkSettings::FromFile(asset), asset) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

// The import replaces these even by nothing, which is easy to overlook.
void WarnOfLosses(const PelkoFrameworkSettings& before, const PelkoFrameworkSettings& after) {
    const auto warnIf = [](bool isLost, std::string_view rows, std::string_view field) {
        if (isLost) engine::Log::Warning("The sheet has no \"{}\" rows, so {} is now empty.", rows, field);
    };
    const framework::AdjustKeys& had = before.AdjustKeys;
    const framework::AdjustKeys& has = after.AdjustKeys;
    warnIf(has.ReachDayEvents.empty() && !had.ReachDayEvents.empty(), "appopen_", "ReachDayEvents");
    warnIf(has.ReachLevelEvents.empty() && !had.ReachLevelEvents.empty(), "pelkoevent_", "ReachLevelEvents");
    // A default-made value stands for "not filled in", on both sides of the comparison.
    const framework::PelkoPlatformSpecificString none;
    warnIf(after.GADApplicationIdentifier == none && before.GADApplicationIdentifier != none, "AdMob",
           "GADApplicationIdentifier");
}

// The sheet comes first because bind_front supplies it; RunOnAsset passes the other two.
bool Import(const std::filesystem::path& sheet, const PelkoFrameworkSettings& stored,
            const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(sheet);
    if (!text) {
        engine::Log::Error("{}: the file is missing or cannot be read", sheet.string());
        return false;
    }
    const framework::TextAsset csv{sheet.string(), *text};
    // Parsing works on a copy: a failed parse returns before anything is written, and `stored`
    // remains for WarnOfLosses to compare.
    PelkoFrameworkSettings settings = stored;
    if (!settings.ParseFromCsv(&csv)) return false;
    engine::RemoveTemporariesLeftBeside(file);
    engine::WriteFileAtomically(file, settings.ToJson());
    // Comes after the write, so it speaks only of losses that were really saved.
    WarnOfLosses(stored, settings);
    engine::Log::Info("Saved {}.", file.string());
    return true;
}

}  // namespace

int ImportSettings(const std::filesystem::path& sheet, std::filesystem::path asset) {
    return RunOnAsset(std::move(asset), std::bind_front(Import, sheet));
}

int ValidateSettings(std::filesystem::path asset) {
    return RunOnAsset(std::move(asset), [](const PelkoFrameworkSettings& settings,
                                           const std::filesystem::path&) { return settings.Validate(); });
}

}  // namespace app
