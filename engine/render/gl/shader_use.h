#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl/mesh_shaders.h"

namespace engine::gl {

// A mesh program together with the state it draws in. A software renderer compiles each such pair when it
// is first drawn, which costs far more than compiling the program.
struct ShaderUse {
    MeshFeatures features;
    // Only a see-through mesh drawn on top of everything draws without the depth test.
    bool depthTested = true;

    auto operator<=>(const ShaderUse&) const = default;
};

// A line of words, such as "skinned fog taps=1 surface=face".
std::string ToText(const ShaderUse& use);
// Nothing for a word that is not known, or a surface shader that has no `SurfaceShaderName`.
std::optional<ShaderUse> ParseShaderUse(std::string_view text);

}  // namespace engine::gl
