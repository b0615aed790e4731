#include "app/settings_commands.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/core/settings/pelko_framework_settings.h"

namespace app {
namespace {

using framework::PelkoFrameworkSettings;

void PrintReportLine(engine::LogLevel level, std::string_view line) {
    fmt::print(level == engine::LogLevel::Info ? stdout : stderr, "{}\n", line);
}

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

}  // namespace

int ImportSettings(const std::filesystem::path& sheet, std::filesystem::path asset) {
    return RunOnAsset(std::move(asset),
                      [&sheet](PelkoFrameworkSettings settings, const std::filesystem::path& file) {
                          std::optional<framework::TextAsset> csv;
                          if (const std::optional<std::string> text = engine::ReadFile(sheet)) {
                              csv = {sheet.string(), *text};
                          } else {
                              engine::Log::Error("{}: the file is missing or cannot be read", sheet.string());
                          }
                          if (!settings.ParseFromCsv(csv ? &*csv : nullptr)) return false;
                          engine::WriteFileAtomically(file, settings.ToJson());
                          engine::Log::Info("Saved {}.", file.string());
                          return true;
                      });
}

int ValidateSettings(std::filesystem::path asset) {
    return RunOnAsset(std::move(asset), [](const PelkoFrameworkSettings& settings,
                                           const std::filesystem::path&) { return settings.Validate(); });
}

}  // namespace app
