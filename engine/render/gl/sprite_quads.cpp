/*
 * Builds a quad for each listed sprite renderer and flat particle on a layer the camera sees, then
 * drops those that could not show. Textures are looked up while the quads are built, before that
 * cull, so sprites out of view count as used this frame too. The list comes out unsorted, and
 * whoever draws it must order it.
 */
#include "engine/render/gl/sprite_quads.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine::gl {
namespace {

// Replaces both half extents with the camera's axes turned by the roll. At 90 degrees the quad's
// right points up the screen, so a positive roll turns it anticlockwise.
void FaceCamera(Quad& quad, const View& view, Vec2 size, float rollRadians) {
    const float cosine = std::cos(rollRadians);
    const float sine = std::sin(rollRadians);
    quad.halfRight = (view.right * cosine + view.up * sine) * size.x / 2.0f;
    quad.halfUp = (view.up * cosine - view.right * sine) * size.y / 2.0f;
}

void KeepLeftPart(Quad& quad, float share) {
    // Needs the old half width, so it comes before the shrinking. With a half width of 2 and a
    // share of 0.25, the centre moves 1.5 left and the half width becomes 0.5, which leaves the
    // left edge at -2.
    quad.centre -= quad.halfRight * (1 - share);
    quad.halfRight *= share;
    quad.region.uvMax.x = glm::mix(quad.region.uvMin.x, quad.region.uvMax.x, share);
}

Quad QuadOf(const SpriteRenderer& renderer, const View& view, SpriteTextures& textures) {
    const Mat4 matrix = renderer.GetObject().WorldMatrix();
    const Material& material = renderer.material;
    Quad quad{matrix[3],
              matrix[0] * renderer.size.x / 2.0f,
              matrix[1] * renderer.size.y / 2.0f,
              textures.Find(renderer.sprite),
              material.color,
              material.blending == Blending::Additive};
    // A billboard keeps its world scale but rolls by its own local rotation alone. A turn about z
    // leaves its sine and cosine in the two y parts, from which `atan2` recovers the angle.
    if (renderer.billboard) {
        const Vec3 ownRight = renderer.GetObject().LocalRotation() * Vec3(1, 0, 0);
        const Vec3 ownUp = renderer.GetObject().LocalRotation() * Vec3(0, 1, 0);
        const Vec2 size(glm::length(quad.halfRight) * 2, glm::length(quad.halfUp) * 2);
        FaceCamera(quad, view, size, std::atan2(ownRight.y, ownUp.y));
    }
    // Cuts last, since `FaceCamera` would overwrite a shortened half width.
    KeepLeftPart(quad, std::clamp(material.GetFloat(SpriteRenderer::kFill, 1), 0.0f, 1.0f));
    return quad;
}

Quad QuadOf(const ParticleSystem& system, const ParticleLook& particle, const View& view,
            SpriteTextures& textures) {
    Quad quad{.centre = particle.position,
              .region = textures.Find(*particle.sprite),
              .color = particle.color * system.material.color,
              .additive = system.material.blending == Blending::Additive};
    const Vec2 size = Vec2(particle.sprite->Aspect(), 1) * system.stretch * particle.size;
    switch (system.facing) {
        case ParticleFacing::Camera: FaceCamera(quad, view, size, glm::radians(particle.roll)); break;
        case ParticleFacing::Motion: {
            // Lays the quad's up along the motion on screen: moving right gives (1, 0), hence a
            // roll of -90 degrees, which turns up into the camera's right.
            const Vec2 onScreen(glm::dot(particle.velocity, view.right),
                                glm::dot(particle.velocity, view.up));
            FaceCamera(quad, view, size, std::atan2(-onScreen.x, onScreen.y) + glm::radians(particle.roll));
            break;
        }
        case ParticleFacing::Tumbling:
            quad.halfRight = particle.tumble * Vec3(size.x / 2, 0, 0);
            quad.halfUp = particle.tumble * Vec3(0, size.y / 2, 0);
            break;
    }
    return quad;
}

bool IsVisible(const Quad& quad, const View& view) {
    // Half the size of the upright box around all four corners, whichever way the quad is turned.
    const Vec3 reach = glm::abs(quad.halfRight) + glm::abs(quad.halfUp);
    return quad.color.a > 0 && reach != Vec3(0) &&
           view.frustum.Touches({quad.centre - reach, quad.centre + reach});
}

}  // namespace

std::vector<QuadDraw> GatherQuads(const View& view, SpriteTextures& textures) {
    std::vector<QuadDraw> draws;
    for (const SpriteRenderer* renderer : Roster<SpriteRenderer>::All()) {
        if (!view.camera.Sees(renderer->GetObject().layer)) continue;
        draws.push_back(
            {QuadOf(*renderer, view, textures), renderer->sortingOrder, renderer->material.alwaysOnTop});
    }
    for (const ParticleSystem* system : Roster<ParticleSystem>::All()) {
        if (system->mesh || !view.camera.Sees(system->GetObject().layer)) continue;
        for (const ParticleLook& particle : system->Looks()) {
            // Order 0 lets particles mix by depth with the sprites of that order.
            draws.push_back({QuadOf(*system, particle, view, textures), 0, system->material.alwaysOnTop});
        }
    }
    std::erase_if(draws, [&](const QuadDraw& draw) { return !IsVisible(draw.quad, view); });
    return draws;
}

}  // namespace engine::gl
