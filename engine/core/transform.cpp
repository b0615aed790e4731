/*
 * Stores local poses and works out world poses only when they are read. Setters change the local
 * value and mark the subtree stale, and the next world read runs Refresh. World-space setters
 * convert into the parent's space and go through the local ones. Throughout, everything below a
 * stale transform must be stale too.
 */
#include "engine/core/transform.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-9f;

// Divides axis by axis, keeping the fallback where the divisor is close to zero: (6, 5, 4) by (2,
// 0, 4) with a fallback of 0 gives (3, 0, 1).
Vec3 DivideOr(const Vec3& value, const Vec3& divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > kSmallestScale) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

Transform::Transform(const Transform& original)
    : localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale) {}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate is the inverse only for a unit quaternion, so normalizing here also keeps
    // later conversions right.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetWorldScale(const Vec3& scale) {
    // On an axis that the parent flattens to zero no local scale can help, so the present one
    // stays.
    SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    // Undoes position, rotation and scale in the reverse of the order in which Refresh applies
    // them, after the ancestors have been undone.
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3{0});
}

void Transform::Link(Transform* newParent) {
    // Unlinking first means that linking to the same parent again moves this to the end without a
    // duplicate entry.
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                     Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
    if (parent) {
        // World() refreshes stale ancestors first, so a fresh transform never sits below a stale
        // one. The early return in MarkStale depends on that.
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * local;
        world.rotation = above.rotation * localRotation;
        world.scale = above.scale * localScale;
    } else {
        world.matrix = local;
        world.rotation = localRotation;
        world.scale = localScale;
    }
    ++world.version;
    isStale = false;
}

void Transform::MarkStale() {
    // The descendants of a stale transform are stale already.
    if (isStale) return;
    isStale = true;
    for (Transform* child : children) child->MarkStale();
}

}  // namespace engine
