#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/index_buffer.h"
#include "engine/render/mesh_data.h"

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

    // These two are worth their time for a mesh that lasts. Call them in this order.

    // Works out the fewest triangles that cast nearly the same shadow.
    void SimplifyShadow();
    // Lets a large mesh be culled in parts.
    void MeasureRuns();

    std::vector<Corner> corners;
    TriangleRuns body;
    TriangleRuns shadow;
};

class GpuMesh {
public:
    GpuMesh();

    void Upload(PackedMesh mesh, GLenum usage);
    bool IsEmpty() const { return body.IsEmpty(); }
    // See `IndexBuffer::Draw`.
    void Draw(const Frustum* frustum, RenderStats& stats);
    void DrawShadow(const Frustum* frustum, RenderStats& stats);

private:
    VertexArray vertexArray;
    Buffer vertices;
    IndexBuffer body;
    IndexBuffer shadow;
};

}  // namespace engine::gl
