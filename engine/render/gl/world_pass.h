#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sprite_quads.h"

namespace engine::gl {

// Draws the scenes' meshes, sprites and particles, one camera at a time, into the bound target.
class WorldPass {
public:
    WorldPass(Quality quality, SpriteTextures& textures, RenderStats& stats);

    // Reads the scenes and draws their shadows, which changes the bound target.
    void BeginFrame(const View& shadowViewer);
    // Clears the target (for an overlay camera, only its depth) and draws what stands in the world.
    void Draw(const View& view);
    // Draws what is always on top, for the view just given to `Draw`.
    void DrawOnTop(const View& view);
    void EndFrame();

private:
    void Clear(const View& view) const;
    void DrawOpaque(const View& view, bool onTop);
    void DrawSky();
    void DrawSeeThrough(const View& view, bool onTop);

    SpriteTextures& textures;
    RenderStats& stats;
    MeshStore store;
    StaticBatches batches;
    MeshPass meshPass;
    QuadBatch quadBatch;
    Program skyProgram;
    VertexArray noVertices;
    std::vector<MeshDraw> meshes;
    std::vector<const MeshDraw*> visibleMeshes;
    std::vector<QuadDraw> visibleQuads;
};

}  // namespace engine::gl
