/*
 * Converts text from remote configuration into typed values, stores them in the settings, and
 * reads the settings back out as in-app defaults. The setters end in Apply, which finds the key in
 * a cached dictionary and sends the text either to ApplyJson or to ApplyText, which converts
 * through GetSafeConfigValue. The dictionary is kept in the run state and built on first use from
 * PelkoFrameworkSettings::Fields(). GetConfigValues reads what the fields hold at that moment, so
 * it yields the in-app defaults only while no remote value has been applied.
 */
#include "framework/core/settings/remote_config_extension.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/run_state.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/settings_json.h"
#include "sdk/remote_values.h"
#include "sdk/services.h"

namespace framework {
namespace {

using Extension = PelkoFrameworkSettingsRemoteConfigExtension;
using Kind = ConfigType::Kind;

constexpr const char* kTag = "RemoteConfigEx";

struct KeyCache {
    // Iterators and element references taken from this list become invalid when
    // GetConfigDictionary rebuilds it.
    Extension::ConfigDictionary keys;
};

// Enum types carry their name table, which ToEnum and EnumName use to translate between a name and
// its position. A type without a branch, such as a list, becomes Kind::Other.
template <class T>
ConfigType TypeOf() {
    if (std::is_same_v<T, std::string>) return {Kind::String, "string"};
    if (std::is_same_v<T, int>) return {Kind::Int, "int"};
    if (std::is_same_v<T, float>) return {Kind::Float, "float"};
    if (std::is_same_v<T, bool>) return {Kind::Bool, "bool"};
    if (std::is_same_v<T, PelkoLogLevel>) return {Kind::Enum, "PelkoLogLevel", kLogLevelNames};
    if (std::is_same_v<T, PelkoFrameworkSettings::AuthorizationTypeEnum>) {
        return {Kind::Enum, "AuthorizationTypeEnum", kAuthorizationTypeNames};
    }
    return {Kind::Other, "object"};
}

// Whether a field of this type can be handed to the service as it is.
template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

std::string EnumName(const ConfigType& type, int value) {
    // ToEnum also takes plain numbers, so a value may have no name and is then shown as digits:
    // with the two authorization names, 1 gives "AutoWithSession" and 5 gives "5".
    const bool isNamed = value >= 0 && value < std::ssize(type.enumNames);
    return isNamed ? std::string(type.enumNames[value]) : std::to_string(value);
}

template <class T>
T ToNumber(const std::string& source) {
    // A comma counts as the decimal mark, not as a thousands separator: "0,5" becomes "0.5" and
    // "1,234" becomes "1.234" before parsing.
    const std::optional<T> number = ParseNumber<T>(ReplaceAll(source, ",", "."));
    // The exception type matters here and in the converters below: GetSafeConfigValue catches
    // std::invalid_argument, and an unrelated type would escape through the setters.
    if (!number) throw std::invalid_argument("The text is not a number that the field can hold.");
    return *number;
}

bool ToBool(const std::string& key, const std::string& source) {
    const std::optional<bool> flag = MatchBooleanPatterns(source);
    if (!flag) throw std::invalid_argument("Config source is not a boolean value for [" + key + "]!");
    return *flag;
}

// Names are tried before numbers and must match in full after trimming. For the authorization
// type, " AutoWithSession " gives position 1, and so does "1" by way of ParseNumber.
int ToEnum(const std::string& source, const ConfigType& type) {
    const auto name = std::ranges::find(type.enumNames, Trim(source));
    if (name != type.enumNames.end()) return static_cast<int>(name - type.enumNames.begin());
    if (const std::optional<int> number = ParseNumber<int>(source)) return *number;
    throw std::invalid_argument(fmt::format("The text is not one of {}.", fmt::join(type.enumNames, ", ")));
}

// ApplyText unpacks the result with std::get, so the alternative returned has to fit the kind: an
// int for an enum, otherwise the field's own type.
sdk::Value Convert(const std::string& key, const std::string& source, const ConfigType& type) {
    switch (type.kind) {
        case Kind::String: return source;
        case Kind::Int: return ToNumber<int>(source);
        case Kind::Float: return ToNumber<float>(source);
        case Kind::Double: return ToNumber<double>(source);
        case Kind::Bool: return ToBool(key, source);
        case Kind::Enum: return ToEnum(source, type);
        case Kind::Other: break;
    }
    PelkoLog::LogW(kTag,
                   fmt::format("An unknown config type detected for [{0}]! Double check if it's value is "
                               "correctly set. => Source:{1} - Target:{2} - Type:{3}",
                               key, source, type.name, source));
    // Reached for Kind::Other only. The text counts as converted, but ApplyText has no branch that
    // stores it for such a field, so the field keeps its value.
    return source;
}

// Gives the value in the form in which a remote one would arrive: JSON as text, an enum as a name
// that ToEnum understands, plain types unchanged. Any other field not marked as JSON gives an
// empty value.
sdk::Value CurrentValue(const PelkoFrameworkSettings& settings,
                        const Extension::ConfigInfoCacheWrapper& entry) {
    if (entry.attribute.IsJson) return sdk::WriteJson(FieldToJson(settings, *entry.field));
    const auto read = [&]<class T>(T PelkoFrameworkSettings::*member) -> sdk::Value {
        if constexpr (std::is_enum_v<T>) return EnumName(TypeOf<T>(), static_cast<int>(settings.*member));
        if constexpr (kIsPlain<T>) return settings.*member;
        return {};
    };
    return std::visit(read, entry.field->member);
}

void ApplyText(PelkoFrameworkSettings& settings, const SettingsField& field, const std::string& key,
               const std::string& text) {
    const auto write = [&]<class T>(T PelkoFrameworkSettings::*member) {
        sdk::Value converted;
        // A failure has already been logged, so returning is enough to keep the in-app value. On
        // success, passing TypeOf<T> ensures that the std::get below names the alternative that
        // Convert produced.
        if (!Extension::GetSafeConfigValue(key, text, converted, TypeOf<T>())) return;
        if constexpr (std::is_enum_v<T>) settings.*member = static_cast<T>(std::get<int>(converted));
        if constexpr (kIsPlain<T>) settings.*member = std::get<T>(converted);
    };
    std::visit(write, field.member);
}

// The in-app default of "ReachLevelEvents" is the whole of AdjustKeys, and comes back with the app token.
std::string WithoutSecrets(sdk::Json json, const std::string& text) {
    // The parameter is a copy, so erasing the token leaves the caller's document complete for the
    // read that follows.
    const bool hadSecret = json.is_object() && json.erase("AppToken") > 0;
    return hadSecret ? sdk::WriteJson(json) : text;
}

// Tells how JSON for an AdjustKeys field is laid out: as ReachLevelEventsData, which goes to
// SetReachLevelEvents, or as the whole struct, which replaces the field. Fields of other types
// ignore it.
enum class AdjustKeysForm { LevelEventsOnly, Whole };

void ApplyJson(PelkoFrameworkSettings& settings, const SettingsField& field, const std::string& key,
               const std::string& text, AdjustKeysForm form) {
    const std::string source = fmt::format("The remote value \"{}\"", key);
    // Blank text stands for null instead of being parsed. Below, null leaves an ordinary field
    // alone, while the level-events form passes std::nullopt to SetReachLevelEvents.
    const sdk::Json json = Trim(text).empty() ? sdk::Json() : sdk::ParseJson(text, source);
    const sdk::JsonPlace place(json, source);
    const std::string shown = WithoutSecrets(json, text);

    const bool isAdjustKeys = std::holds_alternative<AdjustKeys PelkoFrameworkSettings::*>(field.member);
    if (isAdjustKeys && form == AdjustKeysForm::LevelEventsOnly) {
        const std::optional<ReachLevelEventsData> data = ReadReachLevelEventsData(place);
        settings.SetReachLevelEvents(data);
        PelkoLog::Log(kTag, fmt::format("{} : {} => {}", key, shown, data ? "ReachLevelEventsData" : ""));
    } else {
        if (!place.IsNull()) ReadField(settings, field, place);
        PelkoLog::Log(kTag, fmt::format("{} : {} => {}", key, shown, shown));
    }
}

void Apply(PelkoFrameworkSettings& settings, const std::string& key, const std::string& text,
           AdjustKeysForm form) {
    for (const auto& [id, entries] : Extension::GetConfigDictionary()) {
        // Keys are unique in the dictionary, so at most one entry matches, and the text goes to
        // every field that shares the key. An unknown key changes nothing.
        if (id != key) continue;
        for (const auto& [field, attribute] : entries) {
            if (attribute.IsJson) {
                ApplyJson(settings, *field, key, text, form);
            } else {
                ApplyText(settings, *field, key, text);
            }
        }
    }
}

}  // namespace

const Extension::ConfigDictionary& Extension::GetConfigDictionary(bool force) {
    ConfigDictionary& keys = engine::RunState<KeyCache>().keys;
    // An empty list means not built yet. Apply calls this without force while
    // SetConfigValuesFirebase loops over the same list, and this early return keeps that loop's
    // iterators valid.
    if (!force && !keys.empty()) return keys;
    keys.clear();
    for (const SettingsField& field : PelkoFrameworkSettings::Fields()) {
        if (!field.remote) continue;
        auto known = std::ranges::find(keys, field.remote->Id, &ConfigDictionary::value_type::first);
        // Fields that share an Id are grouped where it first appears: Ids x, y, x give x with two
        // fields, then y with one. The insert may reallocate, so its returned iterator replaces
        // the old one.
        if (known == keys.end()) known = keys.insert(known, {field.remote->Id, {}});
        // Stores the address of the row, so the rows of Fields() must outlive the cache.
        known->second.push_back({&field, *field.remote});
    }
    return keys;
}

sdk::Parameters Extension::GetConfigValues(const PelkoFrameworkSettings& settings) {
    sdk::Parameters values;
    for (const auto& [key, entries] : GetConfigDictionary()) {
        // Where several fields share a key, the first declared one supplies the default. front()
        // is valid because a key is added together with its first field.
        values.Add(key, CurrentValue(settings, entries.front()));
    }
    return values;
}

sdk::Value Extension::GetConfigValue(const PelkoFrameworkSettings& settings, std::string_view key) {
    const sdk::Parameters values = GetConfigValues(settings);
    const sdk::Value* value = values.Find(key);
    return value ? *value : sdk::Value();
}

void Extension::SetConfigValuesFirebase(PelkoFrameworkSettings& settings, bool force) {
    // A rebuild may happen only here, before the loop starts. JSON that cannot be read throws out
    // of the loop, with earlier keys applied and later ones not.
    for (const auto& [key, entries] : GetConfigDictionary(force)) {
        SetConfigValueFirebase(settings, key, sdk::Service<sdk::RemoteValues>().GetValue(key));
    }
}

void Extension::SetConfigValueFirebase(PelkoFrameworkSettings& settings, const std::string& key,
                                       const std::string& value) {
    Apply(settings, key, value, AdjustKeysForm::LevelEventsOnly);
}

void Extension::SetConfigValueObject(PelkoFrameworkSettings& settings, const std::string& key,
                                     const sdk::Value& value) {
    if (!std::holds_alternative<std::monostate>(value))
        SetConfigValueFirebase(settings, key, sdk::ToText(value));
}

void Extension::SetConfigValuePelko(PelkoFrameworkSettings& settings, const std::string& key,
                                    const PelkoConfigValue& value) {
    Apply(settings, key, value.StringValue(), AdjustKeysForm::Whole);
}

bool Extension::GetSafeConfigValue(const std::string& key, const std::string& source, sdk::Value& target,
                                   const ConfigType& type) {
    // Cleared first, so that a failed conversion does not leave an older value behind.
    target = {};
    try {
        target = Convert(key, source, type);
    } catch (const std::invalid_argument& error) {
        PelkoLog::LogE(kTag, fmt::format("[{}]:[{} - {}] -  - Ex:{}", key, source, type.name, error.what()));
        PelkoLog::LogW(
            kTag,
            fmt::format("InApp default config value will be used for [{}] => Source:{} - Target:{} - Type:",
                        key, source, type.name));
        return false;
    }
    // Convert returns an int for an enum, so std::get<int> is valid here and the log can show the
    // name.
    const std::string shown =
        type.kind == Kind::Enum ? EnumName(type, std::get<int>(target)) : sdk::ToText(target);
    PelkoLog::Log(kTag, fmt::format("[{}]:[{} - {}] - {}", key, source, type.name, shown));
    return true;
}

}  // namespace framework
