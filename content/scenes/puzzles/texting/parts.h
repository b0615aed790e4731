#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/puzzles/texting/texting_manager.h"

namespace content::texting {

using namespace MiniGames::Texting;

// An object with one child for each backdrop, all switched off. A backdrop is split down the middle: the
// wife's home is on the left, and where her husband really is on the right.
Object& Backdrops(Object& parent);

// The phone, with its chat and replies wired to the manager. Its origin is the middle of its top edge.
Object& AddHandset(Object& hud, TextingManager& manager, const Sprite& profilePicture);

}  // namespace content::texting
