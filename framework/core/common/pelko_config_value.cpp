#include "framework/core/common/pelko_config_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/core/common/text.h"

namespace framework {
namespace {

template <class T>
T Require(std::optional<T> converted, const std::string& text, std::string_view kind) {
    if (!converted)
        throw std::invalid_argument(fmt::format("ConfigValue '{}' is not a {} value", text, kind));
    return *converted;
}

}  // namespace

std::optional<bool> MatchBooleanPatterns(const std::string& text) {
    const std::string word = ToLower(text);
    if (std::ranges::count(BooleanTruePattern, word) > 0) return true;
    if (std::ranges::count(BooleanFalsePattern, word) > 0) return false;
    return std::nullopt;
}

bool PelkoConfigValue::BooleanValue() const {
    return Require(MatchBooleanPatterns(value), value, "boolean");
}

double PelkoConfigValue::DoubleValue() const {
    return Require(ParseNumber<double>(value), value, "double");
}

std::int64_t PelkoConfigValue::LongValue() const {
    return Require(ParseNumber<std::int64_t>(value), value, "long");
}

}  // namespace framework
