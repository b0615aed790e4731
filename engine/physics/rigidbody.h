#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/maths.h"

namespace engine {

// Lets physics move its object. Its form is that of the solid colliders on the object and below it, down
// to the next rigid body. Setting the object's pose moves the body there.
class Rigidbody : public Behaviour {
public:
    float mass = 1;
    bool useGravity = true;
    // A kinematic body is moved by its object alone, and others bump into it.
    bool isKinematic = false;
    bool freezeRotation = false;
    // The share of its speed that it loses in a second, from 0 to 1.
    float linearDamping = 0;
    float angularDamping = 0.05f;

    // In metres and in degrees a second. Physics writes them back after each step.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
