#pragma once

#include <atomic>
#include <deque>
#include <span>
#include <thread>
#include <unordered_map>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"

namespace engine::gl {

// Keeps meshes on the GPU. Those that no scene uses any more stay for the next level, up to a budget.
class MeshStore {
public:
    explicit MeshStore(Quality quality) : quality(quality) {}

    // Builds and uploads the meshes that are new, side by side. One that fails is logged once and stays
    // empty.
    void Load(std::span<const Mesh> meshes);
    // The mesh must have been loaded in this frame.
    GpuMesh& Find(const Mesh& mesh) { return entries.at(mesh.Identity()).gpu; }
    // Uploads triangles that last for this frame only.
    GpuMesh& Stream(const MeshData& mesh);

    void EndFrame();

private:
    struct Entry {
        Mesh mesh;
        GpuMesh gpu;
        std::size_t bytes = 0;
        int lastUsedFrame = 0;
    };

    void ReleaseUnused();
    // Builds what is hidden for now, such as a second outfit, so that showing it costs no long frame.
    void BuildHiddenMeshes();

    Quality quality;
    std::unordered_map<const void*, Entry> entries;
    std::deque<GpuMesh> streams;
    std::size_t streamsInUse = 0;
    int frame = 0;
    std::atomic<bool> backgroundBusy = false;
    std::jthread background;
};

}  // namespace engine::gl
