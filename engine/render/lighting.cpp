/*
 * Keeps the enabled lightings in a roster, from which `Current` takes the last, or the defaults
 * when it is empty.
 */
#include "engine/render/lighting.h"

#include "engine/core/roster.h"

namespace engine {

const Lighting& Lighting::Current() {
    const std::vector<Lighting*>& all = Roster<Lighting>::All();
    return all.empty() ? RunState<Lighting>() : *all.back();
}

void Lighting::OnEnable() {
    Roster<Lighting>::Add(*this);
}

void Lighting::OnDisable() {
    Roster<Lighting>::Remove(*this);
}

}  // namespace engine
