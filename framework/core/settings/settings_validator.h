#pragma once

#include "framework/core/common/pelko_validation.h"

namespace framework {

class PelkoFrameworkSettings;

class SettingsValidator {
public:
    // Tests the public fields that carry a check, and the marked members within them.
    static ValidationResult Validate(const PelkoFrameworkSettings* settings);
};

}  // namespace framework
