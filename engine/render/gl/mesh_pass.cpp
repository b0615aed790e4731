/*
 * Draws shadow casters and then the picture, with a program picked by the features of each draw.
 * `DrawShadows` aims the shadow map, whose texture and matrices `Begin` and `SetScene` then hand
 * to the programs, so it comes first. `Begin` keeps pointers to the view and lighting, which must
 * outlive the `Draw` calls that follow. Scene values are set once for each program after a
 * `Begin`, material and pose values for each draw. `NoteUse` records which shaders were drawn and
 * whether they were cold, and `Warm` draws a speck with one ahead of need.
 */
#include "engine/render/gl/mesh_pass.h"

namespace engine::gl {
namespace {

constexpr int kSoftShadowTaps = 8;
// Unit 0 is left to material textures, which `SetMaterial` binds without choosing a unit.
constexpr int kShadowTextureUnit = 1;
// At fast quality, a thing smaller than this casts no shadow: it would be a smudge of a few texels.
constexpr float kSmallestFastCasterMetres = 0.3f;

MeshFeatures SkinFeatures(const MeshDraw& draw) {
    return {.skinned = draw.pose.HasBones(), .scaledBones = !draw.pose.scalings.empty()};
}

void SetPose(const Program& program, const MeshDraw& draw) {
    program.Set("u_model", draw.matrix);
    program.Set("u_boneReal", draw.pose.reals);
    program.Set("u_boneDual", draw.pose.duals);
    program.Set("u_boneScaling", draw.pose.scalings);

    // Mirroring turns a triangle's winding round: a scale of (-1, 1, 1) has determinant -1, so its
    // front faces are the counter-clockwise ones.
    glFrontFace(glm::determinant(glm::mat3(draw.matrix)) < 0 ? GL_CCW : GL_CW);
    (draw.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
}

// Sets every uniform that the surface shader declares, so that none keeps another material's value.
void SetSurfaceValues(const Program& program, const MeshDraw& draw) {
    for (const auto& [name, uniform] : program.Uniforms()) {
        // Names with this prefix are the engine's own and are set elsewhere.
        if (name.starts_with("u_")) continue;
        Vec4 value = draw.material->GetVector(name);
        if (draw.skinned) {
            for (const BlendShapeValue& link : draw.skinned->blendShapeValues) {
                if (link.value != name) continue;
                // Blend shapes drive the first component alone, and several links to one name add
                // up. A gain of 2 at half of `kFullWeight` adds 1.
                value.x += link.gain * draw.skinned->GetBlendShapeWeight(link.shape) /
                           SkinnedMeshRenderer::kFullWeight;
            }
        }
        program.SetLeading(name, value);
    }
}

// A speck of one triangle, to draw with a shader that has not drawn before.
constexpr int kWarmUpTargetPixels = 8;

PackedMesh Speck() {
    PackedMesh speck;
    speck.corners.resize(3);
    speck.body.indices = {0, 1, 2};
    speck.shadow = speck.body;
    return speck;
}

}  // namespace

// Off-screen targets of the same kinds as the real ones: a software renderer compiles a shader again for
// each kind of target that it draws into.
struct MeshPass::WarmUpTargets {
    // The picture has samples at full quality alone, to be the same kind of target as the real
    // one.
    explicit WarmUpTargets(Quality quality)
        : picture({kWarmUpTargetPixels, kWarmUpTargetPixels},
                  quality == Quality::Full ? kFullQualitySamples : 0),
          shadow(kWarmUpTargetPixels) {
        speck.Upload(Speck(), GL_STATIC_DRAW);
    }

    RenderTarget picture;
    ShadowMap::Layer shadow;
    GpuMesh speck;
};

MeshPass::MeshPass(Quality quality, SpriteTextures& textures, RenderStats& stats)
    : quality(quality), textures(textures), stats(stats), shadowMap(quality) {}

void MeshPass::DrawShadows(std::span<const MeshDraw> draws, const Lighting& sun, const View& viewer) {
    // `FeaturesOf` tests the radius too, so no program samples the map that is left as it was.
    if (sun.shadowRadius <= 0) return;
    // Comes before `ViewProjection` is read, as the area to cull against depends on the aim.
    const bool hasMoved = shadowMap.Aim(sun, viewer);
    const Frustum area(shadowMap.ViewProjection());
    const float smallest = quality == Quality::Fast ? kSmallestFastCasterMetres : 0;

    std::vector<const MeshDraw*> still;
    std::vector<const MeshDraw*> moving;
    std::vector<Mesh> batches;
    for (const MeshDraw& draw : draws) {
        if (!draw.castShadows || !viewer.camera.Sees(draw.layer) || !area.Touches(draw.bounds)) continue;
        // Measures the diagonal of the box: a cube of 0.1 m has 0.17 m and is skipped at fast
        // quality, while a thin pole 1 m long is kept.
        if (glm::length(draw.bounds.Size()) < smallest) continue;
        (draw.batch ? still : moving).push_back(&draw);
        if (draw.batch) batches.push_back(draw.batch);
    }
    // Still casters are drawn again when the area moves or the list of batches in it differs, in
    // content or in order. Moving ones are drawn on every call.
    if (hasMoved || batches != batchesInShadowMap) {
        batchesInShadowMap = std::move(batches);
        shadowMap.BeginStill();
        DrawCasters(still);
    }
    shadowMap.BeginMoving();
    DrawCasters(moving);
}

void MeshPass::DrawCasters(std::span<const MeshDraw* const> casters) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that a lit surface does not shade itself
    // through rounding.
    glPolygonOffset(2.5f, 2);
    for (const MeshDraw* draw : casters) {
        MeshFeatures features = SkinFeatures(*draw);
        features.depthOnly = true;
        const Program& program = shaders.Find(features);
        program.Use();
        NoteUse(features);
        program.Set("u_viewProjection", shadowMap.ViewProjection());
        SetPose(program, *draw);
        // Including the draw's matrix brings the planes into mesh space, where the run boxes lie.
        // Those boxes were measured without a pose, so a skinned mesh is drawn whole.
        const Frustum area(shadowMap.ViewProjection() * draw->matrix);
        draw->gpu->DrawShadow(features.skinned ? nullptr : &area, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::Begin(const View& newView, const Lighting& newLighting) {
    view = &newView;
    lighting = &newLighting;
    // Programs still hold the scene values of the last view, so each must be given new ones.
    programsWithScene.clear();
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.TextureId());
    // Later texture binds count on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
}

void MeshPass::Draw(const MeshDraw& draw) {
    const MeshFeatures features = FeaturesOf(draw);
    const Program& program = shaders.Find(features);
    program.Use();
    NoteUse(features);
    // The insert succeeds just once for a program between two `Begin` calls.
    if (programsWithScene.insert(&program).second) SetScene(program);
    SetMaterial(program, *draw.material);
    if (draw.material->surface) SetSurfaceValues(program, draw);
    SetPose(program, draw);
    // The inverse transpose keeps normals upright on a stretched surface: a scale of (2, 1, 1)
    // turns (1, 1, 0) into (0.5, 1, 0), which the shader normalises.
    program.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.matrix))));
    const Frustum frustum(view->viewProjection * draw.matrix);
    draw.gpu->Draw(draw.pose.HasBones() ? nullptr : &frustum, stats);
}

// `Warm` adds to `usesDrawn` but not to `usesMet`. So a use that was warmed before its first draw
// lands in `drawnUses` alone, and one that was not lands in `coldUses` too.
void MeshPass::NoteUse(const MeshFeatures& features) {
    const ShaderUse use{features, features.depthOnly || glIsEnabled(GL_DEPTH_TEST) == GL_TRUE};
    if (usesDrawn.insert(use).second) coldUses.push_back(use);
    if (usesMet.insert(use).second) drawnUses.push_back(use);
}

// Does nothing for a use that was drawn or warmed before. It leaves its target bound and its
// depth, blending and culling state set, so the caller must set up its own before it draws on.
void MeshPass::Warm(const ShaderUse& use) {
    if (!usesDrawn.insert(use).second) return;
    if (!warmUpTargets) warmUpTargets = std::make_shared<WarmUpTargets>(quality);
    const MeshFeatures& features = use.features;
    const Program& program = shaders.Find(features);
    program.Use();

    glDisable(GL_CULL_FACE);
    (use.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(features.seeThrough ? GL_FALSE : GL_TRUE);
    (features.seeThrough ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (features.depthOnly ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    if (features.depthOnly) {
        glBindFramebuffer(GL_FRAMEBUFFER, warmUpTargets->shadow.framebuffer.Id());
        glViewport(0, 0, kWarmUpTargetPixels, kWarmUpTargetPixels);
    } else {
        warmUpTargets->picture.Bind();
        // A shadow sampler and a plain one may not share a unit in a draw, and both start out at
        // unit 0.
        program.Set("u_shadowMap", kShadowTextureUnit);
        glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap.TextureId());
        glActiveTexture(GL_TEXTURE0);
        if (features.textured) glBindTexture(GL_TEXTURE_2D, textures.Find(Sprite()).texture);
    }
    // Keeps the speck out of the frame's statistics.
    RenderStats uncounted;
    warmUpTargets->speck.Draw(nullptr, uncounted);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

MeshFeatures MeshPass::FeaturesOf(const MeshDraw& draw) const {
    const Material& material = *draw.material;
    MeshFeatures features = SkinFeatures(draw);
    features.palette = !material.palette.empty();
    features.textured = static_cast<bool>(material.texture);
    features.seeThrough = material.IsSeeThrough();
    features.twoSided = material.twoSided;
    // The shader's `smoothstep` is undefined unless the end lies beyond the start.
    features.fog = lighting->fogEnd > lighting->fogStart && !material.alwaysOnTop;
    features.pattern = material.pattern.kind;
    features.surface = material.surface;

    const bool lit = material.shading == Shading::Lit;
    // A surface shader runs for each pixel, so its lighting has to wait until it has painted.
    features.lightEachPixel = material.surface || (lit && quality == Quality::Full);
    if (lit && draw.receiveShadows && lighting->shadowRadius > 0 && !view->camera.isOverlay) {
        // Coarse shadows would blotch a face or a sleeve.
        features.shadowTaps = quality == Quality::Full               ? kSoftShadowTaps
                              : features.skinned || features.surface ? 0
                                                                     : 1;
    }
    return features;
}

void MeshPass::SetScene(const Program& program) const {
    // An orthographic camera sees everything from one direction, as if from far away.
    constexpr float kFarAway = 1000;
    // From 1000 units further back, the directions to the eye are nearly parallel all over the
    // scene.
    program.Set("u_eye", view->camera.orthographic ? view->eye - view->forward * kFarAway : view->eye);
    program.Set("u_viewProjection", view->viewProjection);
    program.Set("u_cameraRight", view->right);
    // `LightSurface` uses this as a unit vector, so the lighting's direction must not be zero.
    program.Set("u_toSun", glm::normalize(lighting->toSun));
    program.Set("u_sunColor", lighting->sunColor.Rgb());
    program.Set("u_ambientAbove", lighting->ambientAbove.Rgb());
    program.Set("u_ambientBelow", lighting->ambientBelow.Rgb());
    program.Set("u_fogColor", lighting->fogColor.Rgba());
    program.Set("u_fogRange", Vec2(lighting->fogStart, lighting->fogEnd));
    program.Set("u_shadowMap", kShadowTextureUnit);
    program.Set("u_worldToShadow", shadowMap.WorldToTexture());
    program.Set("u_shadowOffset", shadowMap.SurfaceOffset());
    program.Set("u_penumbra", shadowMap.Penumbra());
}

void MeshPass::SetMaterial(const Program& program, const Material& material) {
    program.Set("u_color", material.color.Rgba());
    program.Set("u_unlit", material.shading == Shading::Unlit ? 1.0f : 0.0f);
    program.Set("u_coverage", material.blending == Blending::Additive ? 0.0f : 1.0f);
    program.Set("u_tiling", material.tiling);

    // The blocks below test what `FeaturesOf` tests, so a program that reads these values has them
    // set.
    if (!material.palette.empty()) {
        std::array<Vec4, kPaletteSlots> palette;
        // Fills every slot, as the array starts out uninitialised and is sent whole.
        for (int slot = 0; slot < kPaletteSlots; ++slot) palette[slot] = material.PaletteColor(slot).Rgba();
        program.Set("u_palette", palette);
    }
    if (material.pattern.kind != PatternKind::None) {
        program.Set("u_pattern", Vec4(material.pattern.color.Rgb(), material.pattern.size));
        program.Set("u_patternStrength", material.pattern.color.a);
    }
    if (material.texture) {
        const TextureRegion region = textures.Find(material.texture);
        glBindTexture(GL_TEXTURE_2D, region.texture);
        program.Set("u_textureRegion", Vec4(region.uvMin, region.uvMax - region.uvMin));
        // Decided for each axis: a tiling of (4, 1) gives (1, 0), which repeats across and clamps
        // along the other axis.
        program.Set("u_repeat", Vec2(glm::greaterThan(material.tiling, Vec2(1))));
    }
}

}  // namespace engine::gl
