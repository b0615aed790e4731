#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Objects are sorted into up to 32 layers, which cameras and rays select by mask.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The layer of that name, which the first call assigns. Throws when a run asks for too many.
int LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace engine
