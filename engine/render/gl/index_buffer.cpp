/*
 * Keeps all the runs in memory and sends the GPU just those in view, packed into one range.
 * `Assign` makes no OpenGL call; it marks the buffer stale, and the next `Draw` uploads.
 */
#include "engine/render/gl/index_buffer.h"

#include <algorithm>

namespace engine::gl {

void IndexBuffer::Assign(TriangleRuns newRuns) {
    runs = std::move(newRuns);
    held.assign(runs.bounds.size(), true);
    isStale = true;
}

void IndexBuffer::Draw(const Frustum* frustum, RenderStats& stats) {
    for (std::size_t run = 0; run < held.size(); ++run) {
        const bool isInView = !frustum || frustum->Touches(runs.bounds[run]);
        // Leaving view makes the buffer stale as well as entering it. A mesh without boxes skips
        // this loop, so just `Assign` makes it stale.
        isStale |= held[run] != isInView;
        held[run] = isInView;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Id());
    if (std::exchange(isStale, false)) Upload();
    if (heldIndexCount == 0) return;
    glDrawElements(GL_TRIANGLES, heldIndexCount, GL_UNSIGNED_INT, nullptr);
    stats.CountDraw(heldIndexCount / 3);
}

void IndexBuffer::Upload() {
    std::vector<std::uint32_t> chosen;
    chosen.reserve(runs.indices.size());
    for (std::size_t first = 0; first < runs.indices.size(); first += TriangleRuns::kIndicesPerRun) {
        // First index 384 belongs to run 2. With no boxes, every run is taken.
        if (!held.empty() && !held[first / TriangleRuns::kIndicesPerRun]) continue;
        const std::size_t end = std::min(first + TriangleRuns::kIndicesPerRun, runs.indices.size());
        chosen.insert(chosen.end(), runs.indices.begin() + first, runs.indices.begin() + end);
    }
    heldIndexCount = static_cast<int>(chosen.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, chosen.size() * sizeof(std::uint32_t), chosen.data(),
                 GL_DYNAMIC_DRAW);
}

}  // namespace engine::gl
