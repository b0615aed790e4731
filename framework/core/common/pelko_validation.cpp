#include "framework/core/common/pelko_validation.h"

namespace framework {
namespace {

void Collect(const InspectedValue& value, ValidationResult& result) {
    if (std::holds_alternative<std::monostate>(value))
        result.AddError("Object Validation", "Object is null.");
    const auto* object = std::get_if<InspectedObject>(&value);
    if (!object) return;
    for (const InspectedMember& member : object->members) {
        for (const PelkoValidationAttribute* attribute : member.attributes) {
            if (!attribute->IsValid(member.value)) {
                result.AddError(object->typeName, attribute->FormatErrorMessage(member.name));
            }
        }
        Collect(member.value, result);
    }
}

}  // namespace

bool PelkoRequiredAttribute::IsValid(const InspectedValue& value) const {
    return !std::holds_alternative<std::monostate>(value);
}

std::string PelkoRequiredAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is null.";
}

bool PelkoRequiredStringAttribute::IsValid(const InspectedValue& value) const {
    if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
    const auto* perPlatform = std::get_if<PelkoPlatformSpecificString>(&value);
    return perPlatform && !perPlatform->Text().empty();
}

std::string PelkoRequiredStringAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is empty or null.";
}

bool PelkoRequiredIntAttribute::IsValid(const InspectedValue& value) const {
    const int* number = std::get_if<int>(&value);
    if (!number || (Min && *number < *Min) || (Max && *number > *Max)) return false;
    return *number != 0 || CanBeZero;
}

std::string PelkoRequiredIntAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " does not fit given conditions";
}

void ValidationResult::AddError(const std::string& name, std::string message) {
    for (auto& [typeName, messages] : Errors) {
        if (typeName == name) {
            messages.push_back(std::move(message));
            return;
        }
    }
    Errors.emplace_back(name, std::vector{std::move(message)});
}

ValidationResult PelkoValidationExtension::PelkoValidate(const InspectedValue& object) {
    ValidationResult result;
    Collect(object, result);
    return result;
}

}  // namespace framework
