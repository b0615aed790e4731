/*
 * Finds, reads and checks the settings asset, and builds store links from it. The registered
 * resource and the JSON file share one name, kResourceName, so changing it affects both. Loading
 * reports failure by throwing, whereas Validate logs its findings and returns false.
 */
#include "framework/core/settings/pelko_framework_settings.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/folders.h"
#include "engine/platform/open_file.h"
#include "framework/core/settings/settings_validator.h"

namespace framework {

std::shared_ptr<const PelkoFrameworkSettings> PelkoFrameworkSettings::LoadAsset() {
    auto asset = engine::Resources::Load<PelkoFrameworkSettings>(kResourceName);
    if (!asset) throw std::logic_error(fmt::format("Register the resource \"{}\" first.", kResourceName));
    return asset;
}

std::filesystem::path PelkoFrameworkSettings::AssetFile() {
    return engine::AssetFolder() / fmt::format("{}.json", kResourceName);
}

PelkoFrameworkSettings PelkoFrameworkSettings::FromFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text)
        throw std::runtime_error(fmt::format("{}: the file is missing or cannot be read", file.string()));
    // The path goes along as the source, so that an error in the JSON names the file.
    return FromJson(*text, file.string());
}

bool PelkoFrameworkSettings::Validate() const {
    const ValidationResult result = SettingsValidator::Validate(this);
    if (result.IsValid()) {
        engine::Log::Info("{} is valid for use.", kResourceName);
        return true;
    }
    std::string report = fmt::format("{} is invalid! Please check", kResourceName);
    // Errors are grouped by type name: one heading for each type, with its messages indented
    // beneath.
    for (const auto& [typeName, messages] : result.Errors) {
        report += "\n--" + typeName;
        for (const std::string& message : messages) report += "\n----" + message;
    }
    // The report is passed as an argument, not as the format, so braces inside a message are
    // printed as they are.
    engine::Log::Error("{}", report);
    return false;
}

void PelkoFrameworkSettings::SetReachLevelEvents(const std::optional<ReachLevelEventsData>& data) {
    // Replaces the whole list; earlier events are not merged in.
    if (data && data->reachLevelEventData) AdjustKeys.ReachLevelEvents = data->GetReachLevelData();
}

std::string PelkoFrameworkSettings::AppStoreLink(std::string_view appleId) const {
    // The "id" prefix is added here, so appleId must come without it. The host is used as it
    // stands, so a slash at its end would be doubled.
    return fmt::format("{}/us/app/id{}", appStoreHost, appleId);
}

std::string PelkoFrameworkSettings::PlayStoreLink(std::string_view applicationId) const {
    return fmt::format("{}/store/apps/details?id={}", playStoreHost, applicationId);
}

}  // namespace framework
