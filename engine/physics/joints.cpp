/*
 * Keeps the enabled joints in one roster for each kind, and records how a driven joint stands to
 * its body.
 */
#include "engine/physics/joints.h"

#include "engine/core/object.h"
#include "engine/core/roster.h"

namespace engine {

void DrivenJoint::Connect(Rigidbody& body) {
    connectedBody = body;
    // Taken from the present poses, so both objects must be in place before the call.
    anchor = body.GetObject().InverseTransformPoint(GetObject().Position());
    anchorRotation = glm::conjugate(body.GetObject().Rotation()) * GetObject().Rotation();
}

void DrivenJoint::OnEnable() {
    Roster<DrivenJoint>::Add(*this);
}

void DrivenJoint::OnDisable() {
    Roster<DrivenJoint>::Remove(*this);
}

void LimitedJoint::OnEnable() {
    Roster<LimitedJoint>::Add(*this);
}

void LimitedJoint::OnDisable() {
    Roster<LimitedJoint>::Remove(*this);
}

}  // namespace engine
