#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace engine {

// Makes a surface shader known by its name, so that the renderer can compile it before any material asks.
// Keep one as a constant beside the shader: `const SurfaceShaderName kKnown(kShader);`
struct SurfaceShaderName {
    explicit SurfaceShaderName(const SurfaceShader& shader);
};

// Null if no shader of that name is known.
const SurfaceShader* FindSurfaceShader(std::string_view name);

}  // namespace engine
