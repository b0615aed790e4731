/*
 * Converts settings to and from JSON, field by field. FieldToJson and ReadField visit the member
 * pointer of a SettingsField, and its type selects the overload in Forms, which recurses through
 * lists, optionals and nested structs. FromJson and ToJson walk Fields() to handle a whole
 * document. Reads go through ReadAs, which fills a fresh value and hands it over only when
 * complete, so an exception leaves the target field as it was.
 */
#include "framework/core/settings/settings_json.h"

namespace framework {
namespace {

using sdk::Json;
using sdk::JsonPlace;
using AuthorizationTypeEnum = PelkoFrameworkSettings::AuthorizationTypeEnum;

// Each type has a Write and a Read. They are members of one class so that they can call each other
// whatever their order.
struct Forms {
    static Json Write(bool flag) { return flag; }
    static void Read(const JsonPlace& place, bool& flag) { flag = place.Bool(); }

    static Json Write(int number) { return number; }
    static void Read(const JsonPlace& place, int& number) { number = place.Int(); }

    static Json Write(float number) { return sdk::ToJson(sdk::Value(number)); }
    static void Read(const JsonPlace& place, float& number) { number = place.Float(); }

    static Json Write(const std::string& text) { return text; }
    static void Read(const JsonPlace& place, std::string& text) { text = place.String(); }

    // The name's position in the table is the enum's value, so the table must follow the enum's
    // order. at() throws std::out_of_range for a level without a name.
    static Json Write(PelkoLogLevel level) { return kLogLevelNames.at(static_cast<size_t>(level)); }
    static void Read(const JsonPlace& place, PelkoLogLevel& level) {
        level = static_cast<PelkoLogLevel>(place.Choice(kLogLevelNames));
    }

    static Json Write(AuthorizationTypeEnum type) {
        return kAuthorizationTypeNames.at(static_cast<size_t>(type));
    }
    static void Read(const JsonPlace& place, AuthorizationTypeEnum& type) {
        // Choice yields a position in the list, which the cast turns into the enum:
        // "AutoWithSession" is at 1.
        type = static_cast<AuthorizationTypeEnum>(place.Choice(kAuthorizationTypeNames));
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }
    template <class T>
    static void Read(const JsonPlace& place, std::optional<T>& value) {
        // Null leaves the optional as it was passed in, which is empty when ReadAs made it.
        // Otherwise emplace() creates the inner value first, so that Read has something to fill.
        if (!place.IsNull()) Read(place, value.emplace());
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& element : list) json.push_back(Write(element));
        return json;
    }
    template <class T>
    static void Read(const JsonPlace& place, std::vector<T>& list) {
        if (place.IsNull()) return;
        // Elements are appended, so the list has to start empty, as one made by ReadAs does. The
        // reference from emplace_back is used up before the next append can move the elements.
        for (const JsonPlace& element : place.Elements()) Read(element, list.emplace_back());
    }

    template <class T>
    static void ReadMember(const JsonPlace& object, std::string_view name, T& value) {
        // A null member keeps the value that the enclosing struct was constructed with, so partial
        // objects are accepted.
        if (const JsonPlace member = object[name]; !member.IsNull()) Read(member, value);
    }

    static Json Write(const PelkoPlatformSpecificString& text) {
        return {{"iOS", Write(text.iOS)}, {"android", Write(text.android)}};
    }
    static void Read(const JsonPlace& place, PelkoPlatformSpecificString& text) {
        // Names outside this list are refused, so a misspelt member raises an error instead of
        // passing unnoticed. A new member has to be added to Write, to this list and to the
        // ReadMember calls alike.
        place.AllowOnly({"iOS", "android"});
        ReadMember(place, "iOS", text.iOS);
        ReadMember(place, "android", text.android);
    }

    static Json Write(const AdUnitDetails& units) {
        return {{"BannerAdUnit", Write(units.BannerAdUnit)},
                {"InterstitialAdUnit", Write(units.InterstitialAdUnit)},
                {"RewardedVideoAdUnit", Write(units.RewardedVideoAdUnit)}};
    }
    static void Read(const JsonPlace& place, AdUnitDetails& units) {
        place.AllowOnly({"BannerAdUnit", "InterstitialAdUnit", "RewardedVideoAdUnit"});
        ReadMember(place, "BannerAdUnit", units.BannerAdUnit);
        ReadMember(place, "InterstitialAdUnit", units.InterstitialAdUnit);
        ReadMember(place, "RewardedVideoAdUnit", units.RewardedVideoAdUnit);
    }

    static Json Write(const GameAnalyticsKeys& keys) {
        return {{"GameKey", Write(keys.GameKey)}, {"SecretKey", Write(keys.SecretKey)}};
    }
    static void Read(const JsonPlace& place, GameAnalyticsKeys& keys) {
        place.AllowOnly({"GameKey", "SecretKey"});
        ReadMember(place, "GameKey", keys.GameKey);
        ReadMember(place, "SecretKey", keys.SecretKey);
    }

    static Json Write(const ReachLevelEvent& event) {
        return {{"levelIndex", event.levelIndex}, {"eventId", Write(event.eventId)}};
    }
    static void Read(const JsonPlace& place, ReachLevelEvent& event) {
        place.AllowOnly({"levelIndex", "eventId"});
        ReadMember(place, "levelIndex", event.levelIndex);
        ReadMember(place, "eventId", event.eventId);
    }

    static Json Write(const ReachDayEvent& event) {
        return {{"dayIndex", event.dayIndex}, {"eventId", Write(event.eventId)}};
    }
    static void Read(const JsonPlace& place, ReachDayEvent& event) {
        place.AllowOnly({"dayIndex", "eventId"});
        ReadMember(place, "dayIndex", event.dayIndex);
        ReadMember(place, "eventId", event.eventId);
    }

    static Json Write(const AdjustKeys& keys) {
        return {{"AppToken", Write(keys.AppToken)},
                {"ReachLevelEvents", Write(keys.ReachLevelEvents)},
                {"ReachDayEvents", Write(keys.ReachDayEvents)}};
    }
    static void Read(const JsonPlace& place, AdjustKeys& keys) {
        place.AllowOnly({"AppToken", "ReachLevelEvents", "ReachDayEvents"});
        // An object with ReachLevelEvents alone, read through ReadField, gives an AdjustKeys whose
        // other members are at their defaults, not at the values that the settings held before.
        ReadMember(place, "AppToken", keys.AppToken);
        ReadMember(place, "ReachLevelEvents", keys.ReachLevelEvents);
        ReadMember(place, "ReachDayEvents", keys.ReachDayEvents);
    }

    static Json Write(const ConfigDetails& details) {
        return {{"Key", details.Key}, {"Value", details.Value}};
    }
    static void Read(const JsonPlace& place, ConfigDetails& details) {
        // There is no AllowOnly here, so further members of an entry are ignored.
        ReadMember(place, "Key", details.Key);
        ReadMember(place, "Value", details.Value);
    }

    // These two come from a server, which may know members that this version does not.
    static void Read(const JsonPlace& place, ReachLevelEventData& data) {
        ReadMember(place, "levelIndex", data.levelIndex);
        // Lower-case "ios" belongs to this form; PelkoPlatformSpecificString uses "iOS".
        ReadMember(place, "ios", data.ios);
        ReadMember(place, "android", data.android);
    }
    static void Read(const JsonPlace& place, ReachLevelEventsData& data) {
        ReadMember(place, "reachLevelEventData", data.reachLevelEventData);
    }
};

template <class T>
T ReadAs(const JsonPlace& place) {
    T value{};
    Forms::Read(place, value);
    return value;
}

}  // namespace

Json FieldToJson(const PelkoFrameworkSettings& settings, const SettingsField& field) {
    // Every type listed in SettingsField::Member needs a Write here and a Read for ReadField,
    // because std::visit instantiates the lambda for each one.
    return std::visit([&](auto member) { return Forms::Write(settings.*member); }, field.member);
}

// Null has to be sorted out beforehand, since it would replace an optional or a list by an empty
// one. ApplyJson and FromJson both test for it.
void ReadField(PelkoFrameworkSettings& settings, const SettingsField& field, const JsonPlace& place) {
    std::visit([&]<class T>(T PelkoFrameworkSettings::*member) { settings.*member = ReadAs<T>(place); },
               field.member);
}

Json ConfigDetailsToJson(const std::vector<ConfigDetails>& list) {
    return Forms::Write(list);
}

std::vector<ConfigDetails> ReadConfigDetails(const JsonPlace& place) {
    // Null gives an empty list.
    return ReadAs<std::vector<ConfigDetails>>(place);
}

std::optional<ReachLevelEventsData> ReadReachLevelEventsData(const JsonPlace& place) {
    return ReadAs<std::optional<ReachLevelEventsData>>(place);
}

PelkoFrameworkSettings PelkoFrameworkSettings::FromJson(std::string_view text, const std::string& source) {
    const Json document = sdk::ParseJson(text, source);
    const JsonPlace root(document, source);
    PelkoFrameworkSettings settings;
    std::vector<std::string_view> storedNames;
    for (const SettingsField& field : Fields()) {
        if (!field.isStored) continue;
        storedNames.push_back(field.name);
        // A field whose place is null keeps the default of a newly constructed
        // PelkoFrameworkSettings.
        if (const JsonPlace place = root[field.name]; !place.IsNull()) ReadField(settings, field, place);
    }
    // Comes after the loop because the loop collects the permitted names. A field that is not
    // stored is therefore refused when it appears in a document.
    root.AllowOnly(storedNames);
    return settings;
}

std::string PelkoFrameworkSettings::ToJson() const {
    constexpr int kIndent = 2;
    Json document = Json::object();
    for (const SettingsField& field : Fields()) {
        // Skips the same fields as FromJson, whose final check would otherwise reject the output.
        if (field.isStored) document[std::string(field.name)] = FieldToJson(*this, field);
    }
    return sdk::WriteJson(document, kIndent) + "\n";
}

}  // namespace framework
