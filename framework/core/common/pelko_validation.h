#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/common/pelko_platform_specific.h"

namespace framework {

class PelkoValidationAttribute;
struct InspectedMember;

// What the validator knows of an object: its type's name and its public, marked members.
struct InspectedObject {
    std::string typeName;
    std::vector<InspectedMember> members;
};

// The first alternative is a missing value.
using InspectedValue =
    std::variant<std::monostate, int, std::string, PelkoPlatformSpecificString, InspectedObject>;

struct InspectedMember {
    std::string name;
    InspectedValue value;
    std::vector<const PelkoValidationAttribute*> attributes;
};

class PelkoValidationAttribute {
public:
    virtual ~PelkoValidationAttribute() = default;
    virtual bool IsValid(const InspectedValue& value) const = 0;
    virtual std::string FormatErrorMessage(const std::string& name) const = 0;
};

// The value is present, even if empty.
class PelkoRequiredAttribute : public PelkoValidationAttribute {
public:
    bool IsValid(const InspectedValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

// The value is a text that is not empty, on the running platform if it has one for each.
class PelkoRequiredStringAttribute : public PelkoValidationAttribute {
public:
    bool IsValid(const InspectedValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

class PelkoRequiredIntAttribute : public PelkoValidationAttribute {
public:
    bool IsValid(const InspectedValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;

    std::optional<int> Min;
    std::optional<int> Max;
    bool CanBeZero = false;
};

struct ValidationResult {
    // The messages under the name of each owning type, in the order added.
    std::vector<std::pair<std::string, std::vector<std::string>>> Errors;

    bool IsValid() const { return Errors.empty(); }
    void AddError(const std::string& name, std::string message);
};

class PelkoValidationExtension {
public:
    static ValidationResult PelkoValidate(const InspectedValue& object);
};

}  // namespace framework
