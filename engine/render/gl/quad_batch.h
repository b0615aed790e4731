#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/sprite_textures.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

// An unlit rectangle in the world.
struct Quad {
    Vec3 centre{0};
    Vec3 halfRight{0};
    Vec3 halfUp{0};
    TextureRegion region;
    Color color{1, 1, 1, 1};
    bool additive = false;
};

// Draws a run of quads that share a texture in one call. Blending and depth are the caller's to set.
class QuadBatch {
public:
    explicit QuadBatch(RenderStats& stats);

    void Begin(const Mat4& newViewProjection) { viewProjection = newViewProjection; }
    void Add(const Quad& quad);
    void Flush();

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    RenderStats& stats;
    Program program;
    VertexArray vertexArray;
    Buffer buffer;
    Mat4 viewProjection{1};
    GLuint texture = 0;
    std::vector<Corner> corners;
};

}  // namespace engine::gl
