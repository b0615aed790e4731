/*
 * Keeps named values in a list and turns a value into text. Both forms of Add go through Find, so
 * a key stands once and iteration follows the order of adding.
 */
#include "sdk/parameters.h"

#include <fmt/format.h>

#include <stdexcept>

namespace sdk {

const char* ToText(bool flag) {
    return flag ? "True" : "False";
}

std::string ToText(const Value& value) {
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool flag) const { return ToText(flag); }
        std::string operator()(int number) const { return fmt::to_string(number); }
        std::string operator()(float number) const { return fmt::to_string(number); }
        std::string operator()(double number) const { return fmt::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Writer{}, value);
}

Parameters::Parameters(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) Add(key, value);
}

void Parameters::Add(std::string key, Value value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("The parameter \"{}\" is given twice.", key));
    entries.emplace_back(std::move(key), std::move(value));
}

void Parameters::Add(const Parameters& others) {
    // Pairs that come before a duplicate stay added when this throws.
    for (const auto& [key, value] : others) Add(key, value);
}

const Value* Parameters::Find(std::string_view key) const {
    // A search from the front, meant for short lists. The pointer it gives holds until the next
    // Add, which may move the entries.
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace sdk
