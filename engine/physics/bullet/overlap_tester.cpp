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

bool IsBox(const ColliderShape& shape) {
    return shape.Form()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// How far a box reaches from its centre along the axis, in lengths of that axis.
btScalar Reach(const ColliderShape& box, const btVector3& axis) {
    const btVector3 half = static_cast<const btBoxShape&>(*box.Form()).getHalfExtentsWithMargin();
    return (axis * box.Pose().getBasis()).absolute().dot(half);
}

// Two boxes overlap unless a face's normal, or the cross of two edges, separates them. Bullet would also
// work out how deeply, at many times the cost.
bool BoxesOverlap(const ColliderShape& first, const ColliderShape& second) {
    const btVector3 offset = second.Pose().getOrigin() - first.Pose().getOrigin();
    const auto separates = [&](const btVector3& axis) {
        return !axis.fuzzyZero() && std::abs(offset.dot(axis)) > Reach(first, axis) + Reach(second, axis);
    };
    for (int firstAxis = 0; firstAxis < 3; ++firstAxis) {
        const btVector3 edge = first.Pose().getBasis().getColumn(firstAxis);
        if (separates(edge)) return false;
        for (int secondAxis = 0; secondAxis < 3; ++secondAxis) {
            const btVector3 otherEdge = second.Pose().getBasis().getColumn(secondAxis);
            if (separates(otherEdge) || separates(edge.cross(otherEdge))) return false;
        }
    }
    return true;
}

}  // namespace

bool OverlapTester::Overlap(const ColliderShape& first, const ColliderShape& second) {
    if (IsBox(first) && IsBox(second)) return BoxesOverlap(first, second);
    btCollisionObject firstObject;
    btCollisionObject secondObject;
    Place(firstObject, first);
    Place(secondObject, second);
    PenetrationFinder finder;
    world.contactPairTest(&firstObject, &secondObject, finder);
    return finder.found;
}

}  // namespace engine::detail
