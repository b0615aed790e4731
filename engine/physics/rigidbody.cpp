/*
 * Lists the enabled rigid bodies in a roster, and sees to it that the physics system exists first.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/roster.h"
#include "engine/physics/physics_system.h"

namespace engine {

void Rigidbody::OnEnable() {
    detail::PhysicsSystem::Get();
    Roster<Rigidbody>::Add(*this);
}

void Rigidbody::OnDisable() {
    Roster<Rigidbody>::Remove(*this);
}

}  // namespace engine
