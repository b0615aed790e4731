#pragma once

#include "engine/core/behaviour.h"

namespace MiniGames::Sorting {

// Marks the object that carries the level's particle effect.
class ParticleEffectController : public engine::Behaviour {};

}  // namespace MiniGames::Sorting
