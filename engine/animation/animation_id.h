#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The hash by which an animator knows a parameter or a state.
constexpr int AnimationHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

// A parameter or a state, given by its name or by its hash.
struct AnimationId {
    constexpr AnimationId(int hash) : hash(hash) {}
    constexpr AnimationId(const char* name) : hash(AnimationHash(name)) {}
    constexpr AnimationId(std::string_view name) : hash(AnimationHash(name)) {}
    AnimationId(const std::string& name) : hash(AnimationHash(name)) {}
    bool operator==(const AnimationId&) const = default;

    int hash;
};

}  // namespace engine
