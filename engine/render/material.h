#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/sprite.h"

namespace engine {

enum class Shading { Lit, Unlit };
enum class Blending { Opaque, Transparent, Additive };

enum class PatternKind { None, Checker, Diamonds, Stripes, Bands, Planks, Tiles, Bricks, Dots };

// A second colour laid over a flat floor or wall. It is fixed in the world, so it needs no texture
// coordinates and runs on from one piece to the next. On a wall, stripes stand and bands lie.
struct Pattern {
    PatternKind kind = PatternKind::None;
    Color color{0, 0, 0, 1};  // Its alpha is the pattern's strength.
    float size = 0.5f;        // Of one square, stripe, plank or brick, in metres.

    bool operator==(const Pattern&) const = default;
};

// GLSL ES 3.00 that paints each pixel before it is lit. It must outlive its materials: make it a constant.
//
// The source declares its uniforms (float, vec2, vec3 or vec4), which take the material's values of the same
// names or else zero, and defines `void Paint(inout Surface surface)`, where
//
//     struct Surface {
//         vec3 position;   // in the mesh's own space, before skinning
//         vec2 uv;
//         vec4 color;      // vertex x palette x material x texture; change it
//         float emission;  // 1 shows the colour unlit; change it
//         float shadow;    // 1 takes cast shadows in full, 0 ignores them; change it
//     };
//
// Every pixel of the mesh pays for the whole source, so keep such meshes small.
struct SurfaceShader {
    const char* name;
    const char* source;
};

struct MaterialValue {
    std::string name;
    Vec4 value{0};

    bool operator==(const MaterialValue&) const = default;
};

// How a mesh or sprite looks. It is a plain value: each renderer has its own.
struct Material {
    // Multiplies the vertex colours. An alpha below 1 makes even an opaque material see-through.
    Color color{1, 1, 1, 1};
    // Multiplies each vertex by the entry that its `slot` names. Missing entries are white.
    std::vector<Color> palette;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    // On an opaque material, the surface's own colour shows where the picture is clear.
    Sprite texture;
    Vec2 tiling{1, 1};  // Above 1, the texture repeats.
    Pattern pattern;
    const SurfaceShader* surface = nullptr;
    bool twoSided = false;
    // Drawn after the rest of the camera's picture, and never hidden by it: for markers and hints.
    bool alwaysOnTop = false;
    std::vector<MaterialValue> values;

    // Named values. One that was never set reads as the fallback.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;

    void SetPaletteColor(int slot, Color value);
    Color PaletteColor(int slot) const;

    bool IsSeeThrough() const { return blending != Blending::Opaque || color.a < 1; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
