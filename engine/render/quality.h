#pragma once

namespace engine {

enum class Quality {
    // Multisampling, light worked out for each pixel, soft shadows on everything.
    Full,
    // For software rendering: no multisampling, light for each vertex, coarse shadows on the scenery only.
    Fast,
};

inline constexpr int kFullQualitySamples = 4;

}  // namespace engine
