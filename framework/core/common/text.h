#pragma once

#include <charconv>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace framework {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
// Only A to Z change, whatever the player's language.
std::string ToLower(std::string text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
// Puts the arguments in the place of {0}, {1} and so on. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> arguments);
// The exception's type and message.
std::string FullText(const std::exception& exception);

// Allows blanks around the number and a sign. Gives none for anything else, or when T cannot hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* const end = digits.data() + digits.size();
    T number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

}  // namespace framework
