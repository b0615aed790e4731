#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/action/postit/level_controller.h"

namespace content::post_it {

// The task, the hint with its changing caption, the boost bar and the ending's banners.
void AddHud(Scene& scene, MiniGames::PostIt::LevelController& level);

}  // namespace content::post_it
