#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// What an event parameter or a remote default can hold. The first alternative is "no value".
using Value = std::variant<std::monostate, bool, int, float, double, std::string>;

// "True" or "False", as flags are written in reports and log lines.
const char* ToText(bool flag);
// Numbers in their shortest exact form; no value gives the empty text.
std::string ToText(const Value& value);

// Named values in the order in which they were added.
class Parameters {
public:
    using Entry = std::pair<std::string, Value>;

    Parameters() = default;
    Parameters(std::initializer_list<Entry> initial);

    // Both throw std::invalid_argument when a key is already present.
    void Add(std::string key, Value value);
    void Add(const Parameters& others);

    // Null when the key is absent.
    const Value* Find(std::string_view key) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace sdk
