#include "engine/physics/bullet/overlap_tester.h"

namespace engine::detail {
namespace {

struct PenetrationFinder : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found |= point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

void Place(btCollisionObject& object, const ColliderShape& shape) {
    object.setCollisionShape(shape.Form().get());
    object.setWorldTransform(shape.Pose());
}

}  // namespace

bool OverlapTester::Overlap(const ColliderShape& first, const ColliderShape& second) {
    btCollisionObject firstObject;
    btCollisionObject secondObject;
    Place(firstObject, first);
    Place(secondObject, second);
    PenetrationFinder finder;
    world.contactPairTest(&firstObject, &secondObject, finder);
    return finder.found;
}

}  // namespace engine::detail
