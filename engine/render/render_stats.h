#pragma once

namespace engine {

// What one frame cost, with every pass counted: shadows, render textures and the interface too.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace engine
