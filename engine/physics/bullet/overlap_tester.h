/*
 * Keeps a Bullet collision world of its own, apart from any simulation, in which pairs of shapes
 * are tested.
 */
#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/collider_shape.h"

namespace engine::detail {

// Answers whether two shapes share any volume.
class OverlapTester {
public:
    bool Overlap(const ColliderShape& first, const ColliderShape& second);

private:
    // The members below take this one's address, so it must be built first and destroyed last.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

}  // namespace engine::detail
