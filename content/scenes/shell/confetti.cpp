/*
 * Sets up an overlay camera and two mirrored cannons that fire paper across its picture. The
 * cannons hang from the camera's own object, so the burst keeps its place in the picture wherever
 * the camera is.
 */
#include "content/scenes/shell/confetti.h"

#include "content/art/palette.h"
#include "engine/core/object.h"

namespace content::screens {

using namespace engine;

namespace {

ParticleSystem& AddCannon(Object& parent, Vec3 position, Vec3 direction) {
    using namespace art::palette;
    auto& cannon = parent.Create("Confetti", position).Add<ParticleSystem>();
    cannon.looping = false;
    cannon.duration = 0.1f;
    // No steady stream: the whole show is the single burst of 90 pieces from each cannon.
    cannon.emissionRate = 0;
    cannon.burst = 90;
    // The directions passed in are longer than 1, about 1.08 for {0.42, 1, 0}.
    cannon.direction = glm::normalize(direction);
    cannon.coneAngle = 28;
    cannon.speed = {9, 30};
    cannon.drag = 3;
    cannon.gravity = 9;
    // The camera is switched off after 1.1 seconds; by then the last piece must have gone.
    cannon.lifetime = {0.85f, 1.08f};
    cannon.size = {0.18f, 0.3f};
    cannon.stretch = {0.6f, 1};
    cannon.popIn = 0;
    cannon.fadeOut = 0;
    cannon.shrinkOut = 0.2f;
    cannon.spin = {300, 800};
    cannon.facing = ParticleFacing::Tumbling;
    cannon.colors = {kYellow, kPink, kLime, kWhite, kOrange, kRed};
    return cannon;
}

}  // namespace

ParticleSystem& AddConfetti(Camera& camera) {
    Object& rig = camera.GetObject();
    rig.layer = LayerNamed("Effects");
    camera.cullingMask = MaskOf(rig.layer);
    camera.orthographic = true;
    camera.orthographicSize = 5;

    ParticleSystem& left = AddCannon(rig, {-3, -3, 10}, {0.42f, 1, 0});
    // A child of the left cannon, so its position is relative: {-3, -3, 10} plus {6, 0, 0} puts it
    // at {3, -3, 10}, the mirror image.
    AddCannon(left.GetObject(), {6, 0, 0}, {-0.42f, 1, 0});
    return left;
}

}  // namespace content::screens
