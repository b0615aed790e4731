#pragma once

#include "engine/core/behaviour.h"

namespace MiniGames::BuyItems {

// Marks a bill that has been paid.
class GoMoney : public engine::Behaviour {};

}  // namespace MiniGames::BuyItems
