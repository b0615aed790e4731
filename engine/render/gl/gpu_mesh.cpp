#include "engine/render/gl/gpu_mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"

namespace engine::gl {
namespace {

using Corner = PackedMesh::Corner;

// How far a shadow's shape may stray. Props have thin parts, such as leaves, that a wide tolerance folds away.
constexpr float kPropToleranceMetres = 0.004f;
constexpr float kSkinToleranceMetres = 0.012f;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> ToBytes(float x, float y, float z, float w) {
    return {ToByte(x), ToByte(y), ToByte(z), ToByte(w)};
}

Corner Pack(const Vertex& vertex) {
    const Color& color = vertex.color;
    const Vec4& weights = vertex.weights;
    Corner corner{vertex.position,
                  vertex.normal,
                  vertex.uv,
                  ToBytes(color.r, color.g, color.b, color.a),
                  ToBytes(vertex.occlusion, vertex.gloss, vertex.emission, 0),
                  vertex.joints,
                  ToBytes(weights.x, weights.y, weights.z, weights.w)};
    corner.finish[3] = std::min<std::uint8_t>(vertex.slot, kPaletteSlots - 1);
    for (std::uint8_t& joint : corner.joints)
        joint = std::min<std::uint8_t>(joint, SkinnedMeshRenderer::kMaxBones - 1);
    return corner;
}

void DrawTriangles(int first, int count, RenderStats& stats) {
    if (count == 0) return;
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    stats.CountDraw(count / 3);
}

}  // namespace

PackedMesh::PackedMesh(const MeshData& mesh) : indices(mesh.indices) {
    indices.resize(indices.size() / 3 * 3);
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
        throw std::out_of_range("a triangle names a vertex that the mesh does not have");
    }
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) corners.push_back(Pack(vertex));
}

void PackedMesh::SimplifyShadow() {
    if (indices.empty()) return;
    // Seams of colour or normal mean nothing to a shadow, and would pin their vertices in place.
    std::vector<std::uint32_t> welded(indices.size());
    meshopt_generateShadowIndexBuffer(welded.data(), indices.data(), indices.size(), corners.data(),
                                      corners.size(), sizeof(Vec3), sizeof(Corner));
    std::vector<std::uint32_t> used = welded;
    std::ranges::sort(used);
    used.erase(std::unique(used.begin(), used.end()), used.end());
    std::vector<Vec3> positions;
    for (const std::uint32_t index : used) positions.push_back(corners[index].position);
    for (std::uint32_t& index : welded) index = std::ranges::lower_bound(used, index) - used.begin();

    const float extent = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    const bool isSkin = std::ranges::any_of(corners, [](const Corner& corner) { return corner.joints[0] != 0; });
    const float metres = isSkin ? kSkinToleranceMetres : kPropToleranceMetres;
    const float tolerance = metres / std::max(extent, 10 * metres);
    shadowIndices.resize(welded.size());
    shadowIndices.resize(meshopt_simplify(shadowIndices.data(), welded.data(), welded.size(), &positions[0].x,
                                          positions.size(), sizeof(Vec3), 0, tolerance, 0, nullptr));
    meshopt_optimizeVertexCache(shadowIndices.data(), shadowIndices.data(), shadowIndices.size(),
                                used.size());

    // The shadow gets vertices of its own, close together: a software renderer shades whole ranges of them.
    std::vector<std::uint32_t> copyOf(used.size(), 0);
    for (std::uint32_t& index : shadowIndices) {
        if (copyOf[index] == 0) {
            copyOf[index] = static_cast<std::uint32_t>(corners.size());
            corners.push_back(corners[used[index]]);
        }
        index = copyOf[index];
    }
}

GpuMesh::GpuMesh() {
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, normal));
    SetAttribute(2, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, finish));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, false, sizeof(Corner), offsetof(Corner, joints));
    SetAttribute(6, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, weights));
}

void GpuMesh::Upload(const PackedMesh& mesh, GLenum usage) {
    indexCount = static_cast<int>(mesh.indices.size());
    shadowIndexCount = static_cast<int>(mesh.shadowIndices.size());
    std::vector<std::uint32_t> both = mesh.indices;
    both.insert(both.end(), mesh.shadowIndices.begin(), mesh.shadowIndices.end());

    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, mesh.corners.size() * sizeof(Corner), mesh.corners.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, both.size() * sizeof(std::uint32_t), both.data(), usage);
}

void GpuMesh::Draw(RenderStats& stats) const {
    glBindVertexArray(vertexArray.Id());
    DrawTriangles(0, indexCount, stats);
}

void GpuMesh::DrawShadow(RenderStats& stats) const {
    if (shadowIndexCount == 0) return Draw(stats);
    glBindVertexArray(vertexArray.Id());
    DrawTriangles(indexCount, shadowIndexCount, stats);
}

}  // namespace engine::gl
