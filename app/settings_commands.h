#pragma once

#include <filesystem>

// The `pelko settings` operations. Each prints its report and gives the program's exit code.
// An empty `asset` is the shipped data/PelkoFrameworkSettings.json.
namespace app {

// Takes the service keys from a spreadsheet. On failure the asset is unchanged.
int ImportSettings(const std::filesystem::path& sheet, std::filesystem::path asset = {});

// Checks that the asset is filled in for the platform in engine::Device::Info().
int ValidateSettings(std::filesystem::path asset = {});

}  // namespace app
