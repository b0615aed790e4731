#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// One switch for a person's whole rig: while it is disabled, no solver on the same object runs.
class SolverSwitch : public Behaviour {};

}  // namespace engine
