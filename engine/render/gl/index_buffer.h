#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/render_stats.h"
#include "engine/render/view.h"

namespace engine::gl {

// A mesh's indices, cut into runs that are culled one by one. A whole room or street can so be one draw call
// and still cost only what is in view.
struct TriangleRuns {
    static constexpr std::size_t kIndicesPerRun = 3 * 64;

    std::vector<std::uint32_t> indices;
    // One box for each run, in the mesh's space. Without them, the triangles are always drawn whole.
    std::vector<MeshBounds> bounds;
};

class IndexBuffer {
public:
    void Assign(TriangleRuns newRuns);
    bool IsEmpty() const { return runs.indices.empty(); }

    // Draws with the bound vertex array. The frustum is in the mesh's space; without one, nothing is culled.
    void Draw(const Frustum* frustum, RenderStats& stats);

private:
    void Upload();

    TriangleRuns runs;
    Buffer buffer;
    // Which runs the buffer holds. It is filled again only when others come into view.
    std::vector<bool> held;
    bool isStale = true;
    int heldIndexCount = 0;
};

}  // namespace engine::gl
