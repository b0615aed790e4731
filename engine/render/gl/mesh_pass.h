#pragma once

#include <memory>
#include <set>
#include <span>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader_use.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sprite_textures.h"

namespace engine::gl {

// Draws meshes, into the shadow map and for cameras.
class MeshPass {
public:
    MeshPass(Quality quality, SpriteTextures& textures, RenderStats& stats);

    // Call it once a frame, before the cameras draw. It leaves the shadow map as the target.
    void DrawShadows(std::span<const MeshDraw> draws, const Lighting& lighting, const View& view);

    // Starts a camera's meshes. The view and lighting must last until the next call.
    void Begin(const View& newView, const Lighting& newLighting);
    // Blending and depth are the caller's to set.
    void Draw(const MeshDraw& draw);

    // Draws a speck with that use, off screen, so that no frame pays for compiling it. Changes the bound
    // target and the drawing state.
    void Warm(const ShaderUse& use);
    // Those that a frame drew before they were warmed, in the order met.
    const std::vector<ShaderUse>& ColdUses() const { return coldUses; }
    // All that the frames drew, warmed or not, in the order met.
    const std::vector<ShaderUse>& DrawnUses() const { return drawnUses; }

private:
    void DrawCasters(std::span<const MeshDraw* const> casters);
    void NoteUse(const MeshFeatures& features);
    MeshFeatures FeaturesOf(const MeshDraw& draw) const;
    void SetScene(const Program& program) const;
    void SetMaterial(const Program& program, const Material& material);

    Quality quality;
    SpriteTextures& textures;
    RenderStats& stats;
    MeshShaders shaders;
    ShadowMap shadowMap;
    std::vector<Mesh> batchesInShadowMap;
    const View* view = nullptr;
    const Lighting* lighting = nullptr;
    std::set<const Program*> programsWithScene;
    std::set<ShaderUse> usesDrawn;
    std::vector<ShaderUse> coldUses;
    std::set<ShaderUse> usesMet;
    std::vector<ShaderUse> drawnUses;
    struct WarmUpTargets;
    std::shared_ptr<WarmUpTargets> warmUpTargets;
};

}  // namespace engine::gl
