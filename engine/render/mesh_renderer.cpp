/*
 * Keeps enabled renderers on a roster and works out how a skinned mesh is bent at the moment.
 * Binding records where each bone stood relative to the mesh, and the skin matrices compare that
 * with the present poses. Baking applies blend shapes first and bones second, because the offsets
 * belong to the modelled pose.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

// The volume left by a scale of 1e-6 on each axis.
constexpr float kSmallestVolume = 1e-18f;

void AddScaled(std::vector<Vertex>& vertices, Vec3 Vertex::*field, const std::vector<Vec3>& offsets,
               float share) {
    for (std::size_t i = 0; i < std::min(offsets.size(), vertices.size()); ++i) {
        vertices[i].*field += offsets[i] * share;
    }
}

}  // namespace

MeshRenderer::MeshRenderer(Mesh mesh, Material material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Remove(*this);
}

// Each bone must be set, as its pose is read here. Too many bones throw before the earlier binding
// is touched.
void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> newBones) {
    if (std::ssize(newBones) > kMaxBones) {
        throw std::invalid_argument("A skinned mesh has too many bones: split it in two");
    }
    bones = std::move(newBones);
    inverseBindPoses.clear();
    for (const Ref<Object>& bone : bones) {
        inverseBindPoses.push_back(glm::inverse(bone->WorldMatrix()) * GetObject().WorldMatrix());
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    // Only one step is taken: an owner's own owner is not asked. Setting shape 5 on an empty list
    // makes six weights, the first five 0; a negative number throws std::out_of_range.
    std::vector<float>& weights = blendShapeOwner ? blendShapeOwner->blendShapeWeights : blendShapeWeights;
    if (shape >= std::ssize(weights)) weights.resize(shape + 1);
    weights.at(shape) = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
    const std::vector<float>& weights =
        blendShapeOwner ? blendShapeOwner->blendShapeWeights : blendShapeWeights;
    return shape < std::ssize(weights) ? weights.at(shape) : 0;
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Mat4> matrices(std::min(bones.size(), inverseBindPoses.size()), Mat4(1));
    const Mat4 world = GetObject().WorldMatrix();
    // An object scaled to nothing has no usable inverse, so its bones count as unmoved.
    if (std::abs(glm::determinant(world)) < kSmallestVolume) return matrices;

    const Mat4 toLocal = glm::inverse(world);
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // Read from the right: modelled mesh to bone, bone to world, world to this object.
        // Straight after `Bind` the three cancel out to the identity. A bone that is gone leaves
        // the identity too.
        if (bones[i]) matrices[i] = toLocal * bones[i]->WorldMatrix() * inverseBindPoses[i];
    }
    return matrices;
}

MeshData SkinnedMeshRenderer::MorphedMesh() const {
    const MeshData& source = mesh.Data();
    MeshData morphed{source.vertices, source.indices};
    for (int shape = 0; shape < std::ssize(source.morphTargets); ++shape) {
        // A weight of 50 adds half of the offsets, and 150 adds one and a half times as much.
        const float share = GetBlendShapeWeight(shape) / kFullWeight;
        if (share == 0) continue;
        AddScaled(morphed.vertices, &Vertex::position, source.morphTargets[shape].positionOffsets, share);
        AddScaled(morphed.vertices, &Vertex::normal, source.morphTargets[shape].normalOffsets, share);
    }
    return morphed;
}

MeshData SkinnedMeshRenderer::BakeMesh() const {
    MeshData baked = MorphedMesh();
    const std::vector<Mat4> matrices = SkinMatrices();
    if (matrices.empty()) return baked;

    for (Vertex& vertex : baked.vertices) {
        Mat4 blend(0);
        // Even a joint of weight 0 must index a matrix, or `at` throws.
        for (int i = 0; i < 4; ++i) blend += matrices.at(vertex.joints[i]) * vertex.weights[i];
        vertex.position = blend * Vec4(vertex.position, 1);
        // The 0 keeps the bones' translation out of the normal.
        vertex.normal = blend * Vec4(vertex.normal, 0);
    }
    return baked;
}

}  // namespace engine
