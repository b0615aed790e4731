#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/maths.h"

namespace engine {

// Runs a flight of steps and carries whoever stands on it, in game time.
//
// The whole flight is one object, which slides by one step and jumps back. That cannot be seen as long as the
// steps are alike and one to spare is hidden under each landing.
class Escalator : public Behaviour {
public:
    // Set, the steps halt; cleared, they move.
    bool stop = false;
    float speed = 0.5f;  // metres a second along the slope
    // From one step to the next in the direction of travel, in this object's space.
    Vec3 stepOffset{0, 0.2f, 0.35f};
    // A child of this object.
    Ref<Object> steps;
    // They move with the steps for as long as they are listed.
    std::vector<Ref<Object>> riders;

private:
    void Update() override;

    float slid = 0;  // as a share of one step
};

}  // namespace engine
