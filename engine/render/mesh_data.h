#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

// How many colours of `Material::palette` a mesh can refer to.
constexpr int kPaletteSlots = 16;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  // (0, 0) is a picture's bottom left corner.
    Color color{1, 1, 1, 1};
    float occlusion = 1;  // Baked: 1 in the open, 0 deep in a crease.
    float gloss = 0.1f;   // 0 is matt, 1 is polished.
    float emission = 0;   // 1 shows the plain colour whatever the light.
    // The colour is multiplied by this entry of the material's palette. By custom, entry 0 stays white.
    std::uint8_t slot = 0;
    std::array<std::uint8_t, 4> joints{};  // Indexes into `SkinnedMeshRenderer::bones`.
    Vec4 weights{1, 0, 0, 0};              // Of the joints; they add up to 1.
};

// What a blend shape at weight 100 adds to each vertex. `normalOffsets` may be empty.
struct MorphTarget {
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

// A box along the axes.
struct MeshBounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // The box around this one once it has been moved by the matrix.
    MeshBounds Transformed(const Mat4& matrix) const;
};

// Triangles in memory. The front of a triangle a, b, c is the side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MorphTarget> morphTargets;  // Indexed by blend shape number.

    // Adds a moved copy of another mesh and of its morph targets. A mirroring matrix keeps fronts outside.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
    // Sets each normal to the mean of the triangles that share the vertex.
    void RecalculateNormals();
    // Adds a blend shape that leads to `shape`: the same vertices in other places.
    void AddMorphTarget(const MeshData& shape);

    MeshBounds Bounds() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine
