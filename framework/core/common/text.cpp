#include "framework/core/common/text.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace framework {

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> arguments) {
    constexpr size_t kPlaceholderLength = 3;
    std::string result;
    while (!format.empty()) {
        const bool isBraced = format.size() >= kPlaceholderLength && format[0] == '{' && format[2] == '}';
        const size_t index = isBraced ? static_cast<size_t>(format[1] - '0') : arguments.size();
        if (index < arguments.size()) {
            result += arguments.begin()[index];
            format.remove_prefix(kPlaceholderLength);
        } else {
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

std::string FullText(const std::exception& exception) {
    return fmt::format("{}: {}", engine::TypeName(typeid(exception)), exception.what());
}

}  // namespace framework
