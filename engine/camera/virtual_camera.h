#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/maths.h"

namespace engine {

// Where a camera stands and how wide it sees.
struct Shot {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 40;
};

// A shot that the CameraBrain can take. Without targets, it is simply its object's pose.
class VirtualCamera : public Behaviour {
public:
    // Follows the target from where the object stands now.
    void FollowFromHere(Object& target);

    // Of the enabled cameras, that of the highest priority is live; of equals, the one enabled last.
    int priority = 0;
    float fieldOfView = 40;  // vertical, in degrees
    // How long the move to this camera takes; when unset, the brain's default. 0 is a cut.
    std::optional<float> blendSeconds;

    // The object is kept at the target's position plus the offset.
    Ref<Object> follow;
    Vec3 followOffset{0};
    // Whether the offset turns with the target.
    bool turnsWithTarget = false;
    // A 0 keeps that world axis still: {0, 0, 1} follows a runner forwards and ignores her swerves and jumps.
    Vec3 followAxes{1};
    // The object is kept turned to the target's position plus the offset.
    Ref<Object> lookAt;
    Vec3 lookOffset{0};
    // The seconds in which it makes up about two thirds of its lag behind its targets. At 0 it has none.
    float damping = 0;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;

    // Moves the object after its targets: all the way, if no time is given.
    Shot Track(std::optional<float> seconds);
};

}  // namespace engine
