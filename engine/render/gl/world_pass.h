#pragma once

#include <functional>
#include <span>

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sprite_quads.h"

namespace engine::gl {

// Something drawn by another pass among the see-through meshes and quads, at its depth from the camera: so a
// world canvas is hidden by the particles in front of it, and hides those behind it. It may change any state
// but the target and the viewport.
struct SeeThroughGuest {
    float depth = 0;
    std::function<void()> draw;
};

// Draws the scenes' meshes, sprites and particles, one camera at a time, into the bound target.
class WorldPass {
public:
    WorldPass(Quality quality, SpriteTextures& textures, RenderStats& stats);

    // Reads the scenes and draws their shadows, which changes the bound target.
    void BeginFrame(const View& shadowViewer);
    // Clears the target (for an overlay camera, only its depth) and draws what stands in the world, with the
    // guests in their places.
    void Draw(const View& view, std::span<const SeeThroughGuest> guests = {});
    // Draws what is always on top, for the view just given to `Draw`.
    void DrawOnTop(const View& view);
    void EndFrame();

    void Warm(const ShaderUse& use) { meshPass.Warm(use); }
    const std::vector<ShaderUse>& ColdShaderUses() const { return meshPass.ColdUses(); }
    const std::vector<ShaderUse>& DrawnShaderUses() const { return meshPass.DrawnUses(); }

private:
    void Clear(const View& view) const;
    void DrawOpaque(const View& view, bool onTop);
    void DrawSky();
    void DrawSeeThrough(const View& view, bool onTop, std::span<const SeeThroughGuest> guests = {});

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
