#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/parameters.h"

// JSON for source files. Headers that the game includes stay clear of it.
namespace sdk {

using Json = nlohmann::ordered_json;

// Its message names the source and the place, and never quotes a value: it might be a secret.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws JsonError. `source` is the name of the file or value that the text came from.
Json ParseJson(std::string_view text, std::string_view source);
// Throws JsonError, also if the file cannot be read.
Json LoadJson(const std::filesystem::path& file);

// Never throws: bytes that are not UTF-8 are replaced. A negative indent gives a single line.
std::string WriteJson(const Json& json, int indent = -1);

Json ToJson(const Value& value);
Json ToJson(const Parameters& parameters);

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(Value(*value)) : Json();
}

// A place in a parsed document, which must outlive it. Asking for the wrong type throws JsonError.
class JsonPlace {
public:
    JsonPlace(const Json& value, std::string source, std::string path = "");

    const Json& Raw() const { return *value; }
    bool IsNull() const { return value->is_null(); }

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;
    // The position of this text among `names`.
    int Choice(std::span<const std::string_view> names) const;

    // A missing member reads as null.
    JsonPlace operator[](std::string_view name) const;
    std::vector<std::string> MemberNames() const;
    std::vector<JsonPlace> Elements() const;
    // Catches misspelt members.
    void AllowOnly(std::span<const std::string_view> names) const;
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json* value;
    std::string source;
    std::string path;
};

}  // namespace sdk
