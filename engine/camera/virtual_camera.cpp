/*
 * Moves its object after the targets by a share of the remaining lag and reports the resulting
 * pose as a shot. While enabled, it is on the list from which CameraBrain chooses.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/object.h"
#include "engine/core/roster.h"

namespace engine {

void VirtualCamera::FollowFromHere(Object& target) {
    follow = target;
    followOffset = GetObject().Position() - target.Position();
    // Track turns the offset by the target's rotation, so that rotation is taken out here;
    // turnsWithTarget must be set before this call.
    if (turnsWithTarget) followOffset = glm::conjugate(target.Rotation()) * followOffset;
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Remove(*this);
}

Shot VirtualCamera::Track(std::optional<float> seconds) {
    Object& object = GetObject();
    // With a damping of 0.5, half a second makes up 1 - 1/e, or 63%, of the lag. The exponential
    // makes the result for a resting target independent of the frame rate.
    const float catchUp = seconds && damping > 0 ? 1 - std::exp(-*seconds / damping) : 1;
    if (follow) {
        const Vec3 goal =
            follow->Position() + (turnsWithTarget ? follow->Rotation() * followOffset : followOffset);
        object.SetPosition(glm::mix(object.Position(), goal, followAxes * catchUp));
    }
    // Comes after the move, so that it aims from the new position.
    if (lookAt) {
        const Vec3 toTarget = lookAt->Position() + lookOffset - object.Position();
        const Quat goal = LookRotation(Normalized(toTarget, object.Forward()));
        object.SetRotation(Slerp(object.Rotation(), goal, catchUp));
    }
    return {object.Position(), object.Rotation(), fieldOfView};
}

}  // namespace engine
