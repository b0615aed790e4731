#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

// The pose half of an Object: a position, rotation and scale relative to its parent. The operations
// without "Local" in their name work in world space.
class Transform {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return World().matrix[3]; }
    const Quat& Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // The length of each of its axes; exact unless a parent is scaled unevenly and this one is turned.
    const Vec3& WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    // Moves along its own axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }
    // Turns about its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    // Turns its z axis to a point; stays as it is if it stands on that point.
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    // From its own space to the world's, and back. An axis of zero scale comes back as 0.
    Vec3 TransformPoint(const Vec3& point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 InverseTransformPoint(const Vec3& point) const;

protected:
    Transform() = default;
    // A copy has the same local pose and no relatives.
    Transform(const Transform& original);
    Transform& operator=(const Transform&) = delete;
    ~Transform() = default;

    // Moves below another parent, as its last child, keeping the local pose.
    void Link(Transform* newParent);
    void SetWorldScale(const Vec3& scale);

    Transform* parent = nullptr;
    std::vector<Transform*> children;

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (isStale) Refresh();
        return world;
    }
    void Refresh() const;
    void MarkStale();

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool isStale = true;
};

}  // namespace engine
