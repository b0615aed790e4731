#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/common/pelko_config_value.h"
#include "framework/core/settings/settings_fields.h"
#include "sdk/parameters.h"

namespace framework {

// The type that a remote text is converted to.
struct ConfigType {
    enum class Kind { String, Int, Float, Double, Bool, Enum, Other };

    Kind kind = Kind::Other;
    std::string_view name;
    // For an enum, whose converted value is the position of its name.
    std::span<const std::string_view> enumNames;
};

// Writes remote values into the fields of the settings that carry a PelkoConfigAttribute. A value that
// does not convert is logged and leaves its field alone; JSON that cannot be read throws.
class PelkoFrameworkSettingsRemoteConfigExtension {
public:
    struct ConfigInfoCacheWrapper {
        const SettingsField* field;
        PelkoConfigAttribute attribute;
    };
    // The fields of each remote key, in declaration order.
    using ConfigDictionary = std::vector<std::pair<std::string, std::vector<ConfigInfoCacheWrapper>>>;

    static const ConfigDictionary& GetConfigDictionary(bool force = false);

    // The in-app defaults: every remote key with its field's current value.
    static sdk::Parameters GetConfigValues(const PelkoFrameworkSettings& settings);
    static sdk::Value GetConfigValue(const PelkoFrameworkSettings& settings, std::string_view key);

    // Applies what the remote-configuration service holds for every key.
    static void SetConfigValuesFirebase(PelkoFrameworkSettings& settings, bool force);
    static void SetConfigValueFirebase(PelkoFrameworkSettings& settings, const std::string& key,
                                       const std::string& value);
    static void SetConfigValueObject(PelkoFrameworkSettings& settings, const std::string& key,
                                     const sdk::Value& value);
    // Reads JSON as the field's own type, so "ReachLevelEvents" replaces the whole of AdjustKeys.
    static void SetConfigValuePelko(PelkoFrameworkSettings& settings, const std::string& key,
                                    const PelkoConfigValue& value);

    static bool GetSafeConfigValue(const std::string& key, const std::string& source, sdk::Value& target,
                                   const ConfigType& type);

    // Overrides belong to a developer mode that this game does not have: both do nothing.
    static void AddOverrideConfig(PelkoFrameworkSettings&, const std::string&, const std::string&) {}
    static void RemoveOverrideFromPelkoFrameworkSettings(PelkoFrameworkSettings&, const std::string&) {}
};

}  // namespace framework
