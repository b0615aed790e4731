#pragma once

#include <optional>
#include <vector>

#include "framework/core/settings/settings_fields.h"
#include "sdk/json.h"

// The JSON forms of the settings' values. Reading throws sdk::JsonError and then changes nothing.
namespace framework {

sdk::Json FieldToJson(const PelkoFrameworkSettings& settings, const SettingsField& field);
void ReadField(PelkoFrameworkSettings& settings, const SettingsField& field, const sdk::JsonPlace& place);

sdk::Json ConfigDetailsToJson(const std::vector<ConfigDetails>& list);
std::vector<ConfigDetails> ReadConfigDetails(const sdk::JsonPlace& place);

// None for null.
std::optional<ReachLevelEventsData> ReadReachLevelEventsData(const sdk::JsonPlace& place);

}  // namespace framework
