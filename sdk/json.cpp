/*
 * Reads and writes JSON so that failures come out as a JsonError naming the source and the place.
 * ParseJson turns text into a document, and JsonPlace walks it: each step down yields a new place
 * with a longer path, and each typed read checks the value first and ends in Fail if it does not
 * fit. In the other direction, ToJson turns parameter values into a document for WriteJson.
 */
#include "sdk/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/open_file.h"

namespace sdk {
namespace {

// The library writes and copies documents recursively, so depth must be bounded.
constexpr int kMaxDepth = 64;

std::string LineAndColumn(std::string_view text, size_t byteCount) {
    const std::string_view before = text.substr(0, byteCount > 0 ? byteCount - 1 : 0);
    const size_t lineStart = before.rfind('\n') + 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                       before.size() - lineStart + 1);
}

// Finds where the parser gives up; its exceptions do not always say.
struct ErrorLocator : nlohmann::detail::json_sax_acceptor<Json> {
    size_t byteCount = 0;

    bool parse_error(size_t position, const std::string&, const Json::exception&) {
        byteCount = position;
        return false;
    }
};

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    // Throws from inside the parser, before a deeper document is built. JsonError is not a
    // Json::exception, so it passes the catch below with its message intact.
    const auto limitDepth = [source](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw JsonError(fmt::format("{}: nested more than {} deep", source, kMaxDepth));
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception&) {
        ErrorLocator locator;
        // A second pass over the same text, which builds no document and only records the position
        // of the error.
        Json::sax_parse(text, &locator);
        throw JsonError(
            fmt::format("{}: {}: not valid JSON", source, LineAndColumn(text, locator.byteCount)));
    }
}

Json LoadJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw JsonError(file.string() + " cannot be read: restore it.");
    return ParseJson(*text, file.string());
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const Value& value) {
    struct Writer {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool flag) const { return flag; }
        Json operator()(int number) const { return number; }
        // By way of its text, or 0.1f would come out as 0.10000000149011612.
        Json operator()(float number) const { return std::strtod(fmt::to_string(number).c_str(), nullptr); }
        Json operator()(double number) const { return number; }
        Json operator()(const std::string& text) const { return text; }
    };
    return std::visit(Writer{}, value);
}

Json ToJson(const Parameters& parameters) {
    Json object = Json::object();
    // Json is the ordered variant, so members are written in the order in which the parameters are
    // iterated.
    for (const auto& [key, value] : parameters) object[key] = ToJson(value);
    return object;
}

JsonPlace::JsonPlace(const Json& value, std::string source, std::string path)
    : value(&value), source(std::move(source)), path(std::move(path)) {}

bool JsonPlace::Bool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

int JsonPlace::Int() const {
    using Limits = std::numeric_limits<int>;
    if (!value->is_number_integer()) Fail("expected a whole number");
    // A double holds every int exactly, so the limits compare correctly, and a value beyond them
    // is refused before the conversion could wrap it. A number written as 5.0 does not count as
    // whole.
    const double number = value->get<double>();
    if (number < Limits::min() || number > Limits::max()) Fail("the number is too large");
    return value->get<int>();
}

float JsonPlace::Float() const {
    if (!value->is_number()) Fail("expected a number");
    // Checked as a double, because converting a value outside float's range is undefined. Whole
    // numbers are accepted too.
    if (std::abs(value->get<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return value->get<float>();
}

std::string JsonPlace::String() const {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
}

int JsonPlace::Choice(std::span<const std::string_view> names) const {
    // A value that is not a text is treated like an unknown name, so that the message lists the
    // choices in both cases. With names "a", "b", "c", the text "b" gives 1.
    const auto found = value->is_string() ? std::ranges::find(names, String()) : names.end();
    if (found == names.end()) Fail(fmt::format("expected one of \"{}\"", fmt::join(names, "\", \"")));
    return static_cast<int>(found - names.begin());
}

JsonPlace JsonPlace::operator[](std::string_view name) const {
    // Static because a JsonPlace keeps only a pointer, which a local null would leave dangling.
    // The path still names the missing member, so a later String() fails at, say, "ads.title".
    static const Json kMissing;
    if (!value->is_object()) Fail("expected an object");
    const auto member = value->find(std::string(name));
    return {member == value->end() ? kMissing : *member, source,
            fmt::format("{}{}{}", path, path.empty() ? "" : ".", name)};
}

std::vector<std::string> JsonPlace::MemberNames() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::string> names;
    for (const auto& member : value->items()) names.push_back(member.key());
    return names;
}

std::vector<JsonPlace> JsonPlace::Elements() const {
    if (!value->is_array()) Fail("expected a list");
    std::vector<JsonPlace> elements;
    for (const Json& element : *value) {
        // The size before the insertion is the element's own index, so the first becomes "ads[0]".
        elements.emplace_back(element, source, fmt::format("{}[{}]", path, elements.size()));
    }
    return elements;
}

void JsonPlace::AllowOnly(std::span<const std::string_view> names) const {
    for (const std::string& name : MemberNames()) {
        // Failing from the member's place rather than this one puts the misspelt name into the
        // path.
        if (std::ranges::find(names, name) == names.end())
            (*this)[name].Fail("unknown name; check its spelling");
    }
}

void JsonPlace::AllowOnly(std::initializer_list<std::string_view> names) const {
    AllowOnly(std::span(names.begin(), names.size()));
}

void JsonPlace::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}: at {}: {}", source, path.empty() ? "the top level" : path, problem));
}

}  // namespace sdk
