#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

class SkinnedMeshRenderer;

// A renderer's bones as dual quaternions, which bend a limb without pinching it.
struct SkinPose {
    SkinPose() = default;
    explicit SkinPose(const SkinnedMeshRenderer& renderer);

    bool HasBones() const { return !reals.empty(); }

    std::vector<Vec4> reals;
    std::vector<Vec4> duals;
    // Applied first, as point x w + xyz. Empty when no bone is scaled.
    std::vector<Vec4> scalings;
    // Holds the posed mesh, in the renderer's space.
    MeshBounds bounds;
};

}  // namespace engine
