#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/settings/pelko_framework_settings.h"

namespace framework {

class PelkoValidationAttribute;

inline constexpr std::array<std::string_view, 2> kAuthorizationTypeNames{"Manual", "AutoWithSession"};

// Marks a field that the remote configuration can override.
struct PelkoConfigAttribute {
    std::string Id;
    bool IsJson = false;
};

// One row of PelkoFrameworkSettings::Fields().
struct SettingsField {
    template <class... T>
    using MemberOf = std::variant<T PelkoFrameworkSettings::*...>;
    using Member =
        MemberOf<bool, int, float, std::string, std::optional<std::string>, std::vector<std::string>,
                 PelkoPlatformSpecificString, AdUnitDetails, GameAnalyticsKeys, AdjustKeys, PelkoLogLevel,
                 PelkoFrameworkSettings::AuthorizationTypeEnum, std::vector<ConfigDetails>>;

    std::string_view name;
    Member member;
    std::optional<PelkoConfigAttribute> remote;
    // Applied to public fields only.
    const PelkoValidationAttribute* check = nullptr;
    bool isPublic = false;
    bool isStored = true;
    // What an editor of the asset shows.
    bool isHidden = false;
    std::string_view header;
    std::string_view tooltip;
};

}  // namespace framework
