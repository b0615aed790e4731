#pragma once

#include "engine/core/behaviour.h"

namespace MiniGames::AdScene {

// Marks the ad scene.
class AdScene : public engine::Behaviour {};

}  // namespace MiniGames::AdScene
