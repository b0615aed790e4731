#pragma once

#include <array>
#include <span>

#include "engine/render/canvas/canvas_mesh.h"
#include "engine/render/gl/handle.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/sprite_textures.h"
#include "engine/render/render_stats.h"

namespace engine {

// Draws canvases into the bound framebuffer. It needs an OpenGL context for as long as it lives, and leaves
// blending, face culling and the scissor test off, and the depth test and depth writes on.
class CanvasPass {
public:
    explicit CanvasPass(gl::SpriteTextures& sprites);

    // Draws over the current viewport. World canvases are tested against the depth buffer.
    void Draw(std::span<const PlacedGraphic> graphics, RenderStats& stats);

private:
    void Upload();
    void Apply(const CanvasMesh::Style& style, const glm::ivec4& viewport) const;

    CanvasMesh mesh;
    // In the order of `CanvasShading`.
    std::array<gl::Program, 5> programs;
    gl::VertexArray layout;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::Texture glyphTexture;
    int uploadedGlyphRevision = 0;
};

}  // namespace engine
