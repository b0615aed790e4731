#pragma once

#include <string>

#include "content/art/effects/effects.h"

// What the effects are made from.
namespace art::fx {

Effect& NewStream(engine::Object& parent, std::string name, const Spot& spot, float perSecond);
Effect& NewBurst(engine::Object& parent, std::string name, const Spot& spot, int count);
// A second system that plays and stops with the first.
Effect& AddStream(Effect& effect, std::string name, engine::Vec3 at, float perSecond);

// The spot, moved by an offset that scales with it.
Spot Shifted(const Spot& spot, engine::Vec3 offset);

}  // namespace art::fx
