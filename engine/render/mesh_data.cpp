/*
 * Joins, reshapes and measures triangle meshes in memory. Appending adds the moved vertices first,
 * then the triangles, and last the morph offsets, which are measured from the normals just added.
 * Morph targets hold differences from the mesh as it stood, so its normals should be final before
 * one is added.
 */
#include "engine/render/mesh_data.h"

#include <stdexcept>

namespace engine {
namespace {

// Falls back to up for a vector of almost no length, such as the normal of a triangle without
// area.
Vec3 UnitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-20f ? direction / length : Vec3(0, 1, 0);
}

// Carries normals as the inverse transpose does, but stays finite for a flattening matrix.
glm::mat3 NormalMatrix(const glm::mat3& linear) {
    // A scale of (2, 1, 1) gives the diagonal (1, 2, 2): the inverse transpose times the
    // determinant. Normalising removes that factor but not its sign, hence the flip below.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    return glm::determinant(linear) < 0 ? -cofactors : cofactors;
}

void AppendMorphTargets(MeshData& mesh, const MeshData& other, std::size_t first, const glm::mat3& linear) {
    // Shapes are merged by number, and zero offsets stand for the vertices that a shape does not
    // move.
    mesh.morphTargets.resize(std::max(mesh.morphTargets.size(), other.morphTargets.size()));
    for (MorphTarget& target : mesh.morphTargets) {
        target.positionOffsets.resize(mesh.vertices.size(), Vec3(0));
        target.normalOffsets.resize(mesh.vertices.size(), Vec3(0));
    }
    const glm::mat3 normalMatrix = NormalMatrix(linear);
    for (std::size_t shape = 0; shape < other.morphTargets.size(); ++shape) {
        const MorphTarget& from = other.morphTargets[shape];
        MorphTarget& to = mesh.morphTargets[shape];
        for (std::size_t i = 0; i < from.positionOffsets.size(); ++i) {
            to.positionOffsets[first + i] = linear * from.positionOffsets[i];
        }
        for (std::size_t i = 0; i < from.normalOffsets.size(); ++i) {
            // Normalising is not linear, so the whole morphed normal is transformed and the new
            // base normal taken off.
            const Vec3 normal = UnitOrUp(normalMatrix * (other.vertices[i].normal + from.normalOffsets[i]));
            to.normalOffsets[first + i] = normal - mesh.vertices[first + i].normal;
        }
    }
}

}  // namespace

MeshBounds MeshBounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Turned by 45 degrees about z, a cube of side 2 reaches 1.41 from its centre along x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(matrix);
    const glm::mat3 normalMatrix = NormalMatrix(linear);
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = UnitOrUp(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }

    const bool mirrored = glm::determinant(linear) < 0;
    // After 4 earlier vertices, triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when mirrored, since
    // a mirror reverses the winding.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(first + other.indices[mirrored ? i + 1 : i + 2]);
    }
    AppendMorphTargets(*this, other, first, linear);
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so large triangles sway the normal more.
        const Vec3 weightedByArea = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weightedByArea;
    }
    for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);
}

// Vertices are paired by index, and only their number is checked. A refused shape leaves the mesh
// unchanged.
void MeshData::AddMorphTarget(const MeshData& shape) {
    if (shape.vertices.size() != vertices.size()) {
        throw std::invalid_argument("A morph target needs as many vertices as its mesh: build both alike");
    }
    MorphTarget& target = morphTargets.emplace_back();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        target.positionOffsets.push_back(shape.vertices[i].position - vertices[i].position);
        target.normalOffsets.push_back(shape.vertices[i].normal - vertices[i].normal);
    }
}

MeshBounds MeshData::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from zeros would pull the origin into the box.
    MeshBounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace engine
