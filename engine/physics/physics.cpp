/*
 * Casts rays by trying the enabled colliders one after another, so the cost of a ray grows with
 * their number.
 */
#include "engine/physics/physics.h"

#include "engine/core/roster.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Roster<Collider>::All()) {
        if (collider->Is2D() || (MaskOf(collider->GetObject().layer) & layers) == 0) continue;
        // The best distance so far is the limit for the next cast: after a hit at 4, the remaining
        // colliders are tried only up to 4. Shape also brings the collider to its object's present
        // pose first.
        if (const auto hit = collider->Shape().Cast(ray, nearest ? nearest->distance : maxDistance)) {
            nearest = {.collider = collider,
                       .object = collider->GetObject(),
                       .point = ray.At(hit->distance),
                       .normal = hit->normal,
                       .distance = hit->distance};
        }
    }
    return nearest;
}

std::optional<RayHit> Physics::RaycastFromScreen(const Vec2& screenPoint, float maxDistance) {
    const Camera* camera = Camera::Main();
    return camera ? Raycast(camera->ScreenPointToRay(screenPoint), maxDistance) : std::nullopt;
}

}  // namespace engine
