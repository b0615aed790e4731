#pragma once

#include "engine/animation/humanoid.h"

namespace engine {

// Gives a person's main bones a kinematic rigid body, a switched-off capsule collider and a joint each.
// Making those bodies non-kinematic and switching the capsules on lets the person fall; clips and solvers
// leave the bones alone for as long as that lasts. Give the scene a floor with a collider.
void AddRagDoll(Humanoid& person);

}  // namespace engine
