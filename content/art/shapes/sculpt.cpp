/*
 * Turns distance fields into meshes with few triangles, and slims down meshes that already exist.
 * Sculpt extracts a dense surface, reduces it, takes fresh normals from the field and finally hems
 * the open edges; each step relies on the one before. Simplified welds seams first, then drops
 * triangles within a tolerance. In both, the simplifier only rewrites indices, so unused vertices
 * have to be removed afterwards.
 */
#include "content/art/shapes/sculpt.h"

#include <meshoptimizer.h>

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "content/art/shapes/surface_nets.h"

namespace art::geometry {
namespace {

void DropUnusedVertices(MeshData& mesh) {
    std::vector<Vertex> used(mesh.vertices.size());
    // The call rewrites the indices in place and returns how many vertices they use. The buffer
    // therefore starts at the full size and is trimmed afterwards.
    used.resize(meshopt_optimizeVertexFetch(used.data(), mesh.indices.data(), mesh.indices.size(),
                                            mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
    mesh.vertices = std::move(used);
}

// The swollen, possibly bent points only serve to measure error; the mesh keeps its own positions.
// Needs at least one vertex, which Sculpt ensures by returning early on an empty mesh.
void Reduce(MeshData& mesh, const Sculpture& sculpture) {
    constexpr float kLargestError = .05f;
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) {
        // Swelling the surface a little makes tight folds count for more.
        const Vec3 point = vertex.position + vertex.normal * sculpture.cell * .6f;
        points.push_back(sculpture.bent ? sculpture.bent(point) : point);
    }
    // The target counts indices, so 500 triangles make 1500. It is capped because the simplifier
    // must not be asked for more than it is given. The error limit may stop it before the target
    // is reached.
    const size_t target = std::min(static_cast<size_t>(sculpture.triangles) * 3, mesh.indices.size());
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                         &points[0].x, points.size(), sizeof(Vec3), target, kLargestError, 0,
                                         nullptr));
}

// Joins the vertices that differ by rounding alone: the simplifier cannot work across a seam.
void WeldSeams(MeshData& mesh) {
    constexpr float kPositionSteps = 2000;
    constexpr float kNormalSteps = 8;
    std::vector<std::array<glm::ivec3, 2>> keys;
    for (const Vertex& vertex : mesh.vertices) {
        // Vertices merge when both rounded keys match: x = 1.00001 and x = 1.00002 both become
        // 2000. Keeping the normal in the key leaves hard edges split, since their sides point
        // different ways.
        keys.push_back(
            {glm::round(vertex.position * kPositionSteps), glm::round(vertex.normal * kNormalSteps)});
    }
    meshopt_generateShadowIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                      keys.data(), keys.size(), sizeof(keys[0]), sizeof(keys[0]));
}

// Adds the two vertices that roll an open edge over, and returns the index of the first.
uint32_t AddHemVertices(MeshData& mesh, Vertex edge, const Sculpture& sculpture) {
    const Vec3 away = distance::SlopeAt(sculpture.mask, edge.position, .002f).gradient;
    // Removing the part along the normal leaves the direction that runs off the edge within the
    // surface. The small constant avoids normalising zero when the two are parallel.
    const Vec3 outward = glm::normalize(away - edge.normal * glm::dot(away, edge.normal) + 1e-6f);
    const Vec3 lip = edge.position + outward * .003f;
    mesh.vertices.push_back(
        {.position = lip - edge.normal * .0025f, .normal = glm::normalize(outward + edge.normal * .6f)});
    mesh.vertices.push_back(
        {.position = lip - edge.normal * sculpture.hem, .normal = outward, .occlusion = .55f});
    return static_cast<uint32_t>(mesh.vertices.size() - 2);
}

void AddHem(MeshData& mesh, const Sculpture& sculpture) {
    // A copy, as the loop below appends to mesh.indices while still walking the original
    // triangles.
    const std::vector<uint32_t> indices = mesh.indices;
    // The corner that follows within the same triangle: after index 4 comes 5, and after 5 comes 3
    // again.
    const auto next = [&](size_t i) { return indices[i % 3 == 2 ? i - 2 : i + 1]; };
    const auto edgeKey = [](uint32_t from, uint32_t to) { return uint64_t{from} << 32 | to; };
    std::unordered_set<uint64_t> edges;
    for (size_t i = 0; i < indices.size(); ++i) edges.insert(edgeKey(indices[i], next(i)));

    std::unordered_map<uint32_t, uint32_t> hemOfVertex;
    const auto hemOf = [&](uint32_t vertex) {
        // Neighbouring open edges share a vertex and so its hem pair, which keeps the strip joined
        // up.
        const auto [entry, isNew] = hemOfVertex.try_emplace(vertex);
        if (isNew) entry->second = AddHemVertices(mesh, mesh.vertices[vertex], sculpture);
        return entry->second;
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint32_t from = indices[i], to = next(i);
        // An inner edge is run in opposite directions by its two triangles. In 0, 1, 2 and 0, 2, 3
        // the edge 2 to 0 is matched by 0 to 2, but 0 to 1 has no partner and gets a hem.
        if (edges.contains(edgeKey(to, from))) continue;
        const uint32_t fromLip = hemOf(from), toLip = hemOf(to);
        // Starting from `to` runs the open edge backwards, so the strip's winding agrees with the
        // triangle it continues.
        mesh.indices.insert(mesh.indices.end(), {to, from, fromLip, to, fromLip, toLip});
        mesh.indices.insert(mesh.indices.end(), {toLip, fromLip, fromLip + 1, toLip, fromLip + 1, toLip + 1});
    }
}

}  // namespace

MeshData Sculpt(const Sculpture& sculpture) {
    MeshData mesh =
        SurfaceNets(sculpture.shape, sculpture.mask, sculpture.low, sculpture.high, sculpture.cell);
    if (mesh.indices.empty()) return {};
    DropUnusedVertices(mesh);
    Reduce(mesh, sculpture);
    // Clears out the vertices that Reduce left without a triangle, so that no normals are computed
    // for them.
    DropUnusedVertices(mesh);
    for (Vertex& vertex : mesh.vertices) {
        // Sampling the field rather than the coarse triangles keeps the shading of the full shape.
        // It has to precede AddHem, which builds on these normals and sets its own for the rolled
        // edge.
        vertex.normal = glm::normalize(
            distance::SlopeAt(sculpture.shape, vertex.position, sculpture.cell * .5f).gradient);
    }
    if (sculpture.hem > 0) AddHem(mesh, sculpture);
    return mesh;
}

MeshData Simplified(MeshData mesh, float tolerance) {
    if (mesh.indices.empty()) return mesh;
    WeldSeams(mesh);
    // On a swollen surface a turn of the normal is a distance too, so rounded edges keep their shading.
    const float swell = .05f * glm::length(mesh.Bounds().Size());
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position + vertex.normal * swell);
    // With a target of 0, the tolerance alone decides where to stop.
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                         &points[0].x, points.size(), sizeof(Vec3), 0, tolerance, 0,
                                         nullptr));
    Optimize(mesh);
    return mesh;
}

void Optimize(MeshData& mesh) {
    if (mesh.indices.empty()) return;
    // The triangle order must be settled first, as DropUnusedVertices then lays out the vertices
    // in the order the indices first use them.
    meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                mesh.vertices.size());
    DropUnusedVertices(mesh);
}

}  // namespace art::geometry
