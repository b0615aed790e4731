#pragma once

#include "engine/core/behaviour.h"

namespace framework {

// Marks the template of an object that an outside service needs.
class SdkObjectCreator : public engine::Behaviour {};

}  // namespace framework
