/*
 * Splits each skin matrix into a rotation and translation, held as a dual quaternion, and an even
 * scaling that comes first. It also gathers a box around the posed mesh.
 */
#include "engine/render/skin_pose.h"

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 0.002f;
constexpr float kSmallestScale = 1e-6f;

Vec4 Components(Quat quaternion) {
    return {quaternion.x, quaternion.y, quaternion.z, quaternion.w};
}

}  // namespace

SkinPose::SkinPose(const SkinnedMeshRenderer& renderer) : bounds(renderer.mesh.Bounds()) {
    std::vector<Mat4> matrices = renderer.SkinMatrices();
    // `bones` is public, so it can be filled past the limit that `Bind` checks.
    matrices.resize(std::min<std::size_t>(matrices.size(), SkinnedMeshRenderer::kMaxBones));
    bool anyScaled = false;
    for (std::size_t bone = 0; bone < matrices.size(); ++bone) {
        const Mat4& matrix = matrices[bone];
        const Vec3 lengths(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
        const float scale = (lengths.x + lengths.y + lengths.z) / 3;
        const Vec3 divisor = glm::max(lengths, kSmallestScale);
        const Quat rotation = glm::normalize(
            glm::quat_cast(glm::mat3(matrix[0] / divisor.x, matrix[1] / divisor.y, matrix[2] / divisor.z)));

        // Scaling about the joint, rather than the mesh's origin, keeps a big head on its neck.
        const Vec3 joint(glm::inverse(renderer.inverseBindPoses[bone])[3]);
        // With scale 2 and the joint at height 1, the shift is -1, and 2 x 1 - 1 leaves the joint
        // in place.
        const Vec3 shift = joint * (1 - scale);
        const Vec3 translation = Vec3(matrix * Vec4(joint, 1)) - rotation * joint;

        reals.push_back(Components(rotation));
        duals.push_back(Components(Quat(0, translation) * rotation * 0.5f));
        scalings.emplace_back(shift, scale);
        anyScaled |= std::abs(scale - 1) > kScaleTolerance;

        // Each bone carries the box of the whole mesh, whichever vertices follow it, so the union
        // is roomy. Without bones the unposed box stays.
        const MeshBounds carried = renderer.mesh.Bounds().Transformed(matrix);
        bounds.min = bone == 0 ? carried.min : glm::min(bounds.min, carried.min);
        bounds.max = bone == 0 ? carried.max : glm::max(bounds.max, carried.max);
    }
    // Either empty or one entry for each bone.
    if (!anyScaled) scalings.clear();
}

}  // namespace engine
