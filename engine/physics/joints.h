#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct JointDrive {
    float spring = 0;
    float damper = 0;
};

// Makes a body follow this joint's object on springs. The body hangs as it stood to the object when
// Connect was called.
class DrivenJoint : public Behaviour {
public:
    void Connect(Rigidbody& body);

    Ref<Rigidbody> connectedBody;
    JointDrive positionDrive;
    JointDrive rotationDrive;
    // The joint's pose in the body's space.
    Vec3 anchor{0};
    Quat anchorRotation = kNoRotation;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Hinges the rigid body on its object to another one, at the object's origin. The limits are Euler angles
// in degrees about `axes`, measured from the pose in which the two objects are turned alike.
class LimitedJoint : public Behaviour {
public:
    Ref<Rigidbody> connectedBody;
    Quat axes = kNoRotation;
    Vec3 minAngles{0};
    Vec3 maxAngles{0};  // y must stay within 90 degrees either way

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
