#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// The whole text must be one of the words, in any case.
inline constexpr std::array<std::string_view, 6> BooleanTruePattern{"1", "true", "t", "yes", "y", "on"};
inline constexpr std::array<std::string_view, 7> BooleanFalsePattern{"0", "false", "f", "no", "n", "off", ""};

// None when neither pattern matches.
std::optional<bool> MatchBooleanPatterns(const std::string& text);

// A remote value. A view that the text does not fit throws std::invalid_argument.
struct PelkoConfigValue {
    std::string value;

    const std::string& StringValue() const { return value; }
    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
};

}  // namespace framework
