#pragma once

#include <string>
#include <variant>

#include "engine/core/trackable.h"

namespace engine {

// A label by which tweens are found. Ids are global and compared by type and value, so that false, 0,
// 0.0f, a text and an object all differ. The empty id matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(bool flag) : value(flag) {}
    TweenId(int number) : value(number) {}
    TweenId(float number) : value(number) {}
    TweenId(const char* text) : value(std::string(text)) {}
    TweenId(std::string text) : value(std::move(text)) {}
    TweenId(const Trackable& thing) : value(thing.GetHandle()) {}
    // A pointer would silently become the id `true`: pass the object itself.
    TweenId(const Trackable*) = delete;

    bool Matches(const TweenId& other) const { return value.index() != 0 && value == other.value; }

private:
    std::variant<std::monostate, bool, int, float, std::string, Handle> value;
};

}  // namespace engine
