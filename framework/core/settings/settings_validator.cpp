/*
 * Describes the settings as a tree of inspected values and passes it to PelkoValidationExtension.
 * Validate calls Inspect, which visits each public field that has a check and lets Inspector
 * choose the form by type. Structs with required strings become objects whose members carry a
 * check of their own.
 */
#include "framework/core/settings/settings_validator.h"

#include "framework/core/settings/settings_fields.h"

namespace framework {
namespace {

InspectedMember RequiredString(std::string name, const PelkoPlatformSpecificString& value) {
    // Static because the result keeps its address, which must stay valid after the return.
    static const PelkoRequiredStringAttribute kRequiredString;
    return {std::move(name), value, {&kRequiredString}};
}

struct Inspector {
    InspectedValue operator()(int number) const { return number; }
    InspectedValue operator()(const std::string& text) const { return text; }
    InspectedValue operator()(const PelkoPlatformSpecificString& text) const { return text; }

    InspectedValue operator()(const std::optional<std::string>& text) const {
        // An absent text gives an empty value, which differs from a present but empty string.
        return text ? InspectedValue(*text) : InspectedValue();
    }

    InspectedValue operator()(const AdUnitDetails& units) const {
        return InspectedObject{"AdUnitDetails",
                               {RequiredString("BannerAdUnit", units.BannerAdUnit),
                                RequiredString("InterstitialAdUnit", units.InterstitialAdUnit),
                                RequiredString("RewardedVideoAdUnit", units.RewardedVideoAdUnit)}};
    }

    InspectedValue operator()(const GameAnalyticsKeys& keys) const {
        return InspectedObject{
            "GameAnalyticsKeys",
            {RequiredString("GameKey", keys.GameKey), RequiredString("SecretKey", keys.SecretKey)}};
    }

    InspectedValue operator()(const AdjustKeys& keys) const {
        // Only the token is marked; the event lists are not inspected.
        return InspectedObject{"AdjustKeys", {RequiredString("AppToken", keys.AppToken)}};
    }

    // Any other value is present and has no marked members.
    template <class T>
    InspectedValue operator()(const T&) const {
        // A bool or a float comes here and not to the int overload, since an exact template match
        // beats a conversion.
        return InspectedObject{};
    }
};

InspectedValue Inspect(const PelkoFrameworkSettings& settings) {
    InspectedObject object{PelkoFrameworkSettings::kResourceName};
    for (const SettingsField& field : PelkoFrameworkSettings::Fields()) {
        if (!field.isPublic || !field.check) continue;
        const auto inspectMember = [&](auto member) { return Inspector()(settings.*member); };
        object.members.push_back(
            {std::string(field.name), std::visit(inspectMember, field.member), {field.check}});
    }
    return object;
}

}  // namespace

ValidationResult SettingsValidator::Validate(const PelkoFrameworkSettings* settings) {
    // Null settings are validated too, as an empty value.
    return PelkoValidationExtension::PelkoValidate(settings ? Inspect(*settings) : InspectedValue());
}

}  // namespace framework
