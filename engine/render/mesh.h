#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// A cheap, shared handle to triangles that are built only when someone needs them.
//
// Handles with one key share one mesh, so the key must name everything that the builder depends on. The
// builder runs at most once, at any later time and on any thread: it captures by value and touches neither
// the scene nor the engine's randomness. The data goes when its last handle does.
class Mesh {
public:
    using Builder = std::function<MeshData()>;

    Mesh() = default;
    // With an empty key the mesh is shared with nobody but the copies of this handle.
    Mesh(std::string key, Builder builder);
    explicit Mesh(MeshData data);

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Mesh&) const = default;

    // Builds the mesh if need be, and passes on what the builder throws. An unset handle has no triangles.
    const MeshData& Data() const;
    const MeshBounds& Bounds() const;
    bool IsBuilt() const;

    const std::string& Key() const;
    // The same for all handles to one mesh, for as long as one of them lives.
    const void* Identity() const { return shared.get(); }
    bool IsOnlyHandle() const { return shared.use_count() == 1; }

    // Builds the meshes side by side on all cores. A failure is left for `Data` to report.
    static void BuildAll(std::span<const Mesh> meshes);
    // The keyed meshes that have a handle and no data yet.
    static std::vector<Mesh> Unbuilt();

private:
    struct Shared;
    struct Library;

    std::shared_ptr<Shared> shared;
};

}  // namespace engine
