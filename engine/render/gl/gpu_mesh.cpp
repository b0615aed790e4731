/*
 * Packs meshes into byte-sized vertex data and uploads them as one vertex buffer with two index
 * lists, for the picture and for the shadow. Both lists start out equal; `SimplifyShadow` may give
 * the shadow coarser triangles, with vertices appended behind the body's. `MeasureRuns` has to
 * follow it, as the boxes must fit the final indices. `GpuMesh` sets its layout once and later
 * refills the same buffers.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"

namespace engine::gl {
namespace {

using Corner = PackedMesh::Corner;

// How far a shadow's shape may stray. Props have thin parts, such as leaves, that a wide tolerance folds
// away.
constexpr float kPropToleranceMetres = 0.004f;
constexpr float kSkinToleranceMetres = 0.012f;
// Eight runs of 192 indices are 512 triangles. A smaller mesh gets no boxes and is drawn whole.
constexpr std::size_t kFewestRunsToCull = 8;

// Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps 1 at 255.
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
    // A whole slot number, not a fraction, capped so that the shader's palette lookup stays in
    // range.
    corner.finish[3] = std::min<std::uint8_t>(vertex.slot, kPaletteSlots - 1);
    for (std::uint8_t& joint : corner.joints)
        joint = std::min<std::uint8_t>(joint, SkinnedMeshRenderer::kMaxBones - 1);
    return corner;
}

// Appends one box for each run, so the list must come in without any.
void Measure(TriangleRuns& runs, const std::vector<Corner>& corners) {
    if (runs.indices.size() < kFewestRunsToCull * TriangleRuns::kIndicesPerRun) return;
    for (std::size_t i = 0; i < runs.indices.size(); ++i) {
        const Vec3 position = corners[runs.indices[i]].position;
        // The first index of a run opens a new box of a single point: index 384 opens the third.
        if (i % TriangleRuns::kIndicesPerRun == 0) runs.bounds.push_back({position, position});
        MeshBounds& box = runs.bounds.back();
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }
}

// Positions alone, each once: seams of colour or normal would pin a shadow's vertices in place.
struct WeldedMesh {
    WeldedMesh(const std::vector<Corner>& corners, const std::vector<std::uint32_t>& source)
        : indices(source.size()) {
        // Compares just the first `sizeof(Vec3)` bytes of each corner, so `position` must stay the
        // first member of `Corner`.
        meshopt_generateShadowIndexBuffer(indices.data(), source.data(), source.size(), corners.data(),
                                          corners.size(), sizeof(Vec3), sizeof(Corner));
        points.resize(corners.size());
        // Drops unused corners and renumbers the indices. Whole corners are copied, so joints and
        // weights remain for a shadow that is skinned.
        points.resize(meshopt_optimizeVertexFetch(points.data(), indices.data(), indices.size(),
                                                  corners.data(), corners.size(), sizeof(Corner)));
    }

    // Needs at least one point. meshoptimizer takes its error relative to the mesh's extent: 0.004
    // m on a 2 m mesh is 0.002. The lower limit on the extent caps the tolerance at 0.1 for tiny
    // meshes. The target count of 0 leaves the tolerance as the limit.
    void Simplify(float metres) {
        const float* positions = &points.front().position.x;
        const float extent = meshopt_simplifyScale(positions, points.size(), sizeof(Corner));
        const float tolerance = metres / std::max(extent, 10 * metres);
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), positions,
                                        points.size(), sizeof(Corner), 0, tolerance, 0, nullptr));
        points.resize(meshopt_optimizeVertexFetch(points.data(), indices.data(), indices.size(),
                                                  points.data(), points.size(), sizeof(Corner)));
    }

    std::vector<Corner> points;
    std::vector<std::uint32_t> indices;
};

}  // namespace

PackedMesh::PackedMesh(const MeshData& mesh) : body{mesh.indices} {
    // Drops an incomplete last triangle, so 8 indices become 6.
    body.indices.resize(body.indices.size() / 3 * 3);
    if (std::ranges::any_of(body.indices,
                            [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
        throw std::out_of_range("a triangle names a vertex that the mesh does not have");
    }
    shadow = body;
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) corners.push_back(Pack(vertex));
}

void PackedMesh::SimplifyShadow() {
    if (body.indices.empty()) return;
    const bool isSkin =
        std::ranges::any_of(corners, [](const Corner& corner) { return corner.joints[0] != 0; });
    WeldedMesh simple(corners, body.indices);
    simple.Simplify(isSkin ? kSkinToleranceMetres : kPropToleranceMetres);

    // The shadow gets vertices of its own, close together: a software renderer shades whole ranges of them.
    shadow.indices = std::move(simple.indices);
    // Must run before the insert, while the size is still the body's: with 100 corners, shadow
    // index 0 becomes 100.
    for (std::uint32_t& index : shadow.indices) index += corners.size();
    corners.insert(corners.end(), simple.points.begin(), simple.points.end());
}

void PackedMesh::MeasureRuns() {
    Measure(body, corners);
    Measure(shadow, corners);
}

// The locations match those in the mesh shaders. The vertex array remembers the buffer for each
// attribute, so `Upload` can refill it without binding the array.
GpuMesh::GpuMesh() {
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, normal));
    SetAttribute(2, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, finish));
    // Not normalised: joints reach the shader as whole numbers, to be used as indices.
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, false, sizeof(Corner), offsetof(Corner, joints));
    SetAttribute(6, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, weights));
}

void GpuMesh::Upload(PackedMesh mesh, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, mesh.corners.size() * sizeof(Corner), mesh.corners.data(), usage);
    body.Assign(std::move(mesh.body));
    shadow.Assign(std::move(mesh.shadow));
}

void GpuMesh::Draw(const Frustum* frustum, RenderStats& stats) {
    // The element buffer binding belongs to the vertex array, so the array must be bound before
    // `IndexBuffer::Draw` binds its own.
    glBindVertexArray(vertexArray.Id());
    body.Draw(frustum, stats);
}

void GpuMesh::DrawShadow(const Frustum* frustum, RenderStats& stats) {
    glBindVertexArray(vertexArray.Id());
    shadow.Draw(frustum, stats);
}

}  // namespace engine::gl
