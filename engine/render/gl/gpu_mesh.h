#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

// A mesh in the form that the shaders read. Packing needs no context, so it can run on any thread.
struct PackedMesh {
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> finish;  // Occlusion, gloss, emission and palette slot.
        std::array<std::uint8_t, 4> joints;
        std::array<std::uint8_t, 4> weights;
    };

    PackedMesh() = default;
    // Throws std::out_of_range when an index names no vertex.
    explicit PackedMesh(const MeshData& mesh);

    // Works out the fewest triangles that cast nearly the same shadow.
    void SimplifyShadow();

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> shadowIndices;  // When empty, the whole mesh casts the shadow.
};

class GpuMesh {
public:
    GpuMesh();

    void Upload(const PackedMesh& mesh, GLenum usage);
    bool IsEmpty() const { return indexCount == 0; }
    void Draw(RenderStats& stats) const;
    void DrawShadow(RenderStats& stats) const;

private:
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    int indexCount = 0;
    int shadowIndexCount = 0;
};

}  // namespace engine::gl
