#pragma once

#include <vector>

#include "engine/render/gl/mesh_store.h"
#include "engine/render/skin_pose.h"
#include "engine/render/static_batches.h"

namespace engine::gl {

// One draw call's worth of mesh. It points into the scene, so it holds for one frame.
struct MeshDraw {
    GpuMesh* gpu = nullptr;
    const Material* material = nullptr;
    Mat4 matrix{1};
    MeshBounds bounds;  // In world space.
    int layer = 0;
    bool castShadows = false;
    bool receiveShadows = false;
    const SkinnedMeshRenderer* skinned = nullptr;
    SkinPose pose;
    Mesh batch;  // Set for still scenery: for as long as it stays the same, so does its shadow.
};

// Lists every mesh that the scenes show in this frame, loading those that are new.
std::vector<MeshDraw> GatherMeshes(MeshStore& store, StaticBatches& batches);

}  // namespace engine::gl
