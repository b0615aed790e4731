#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/pranks/omuz/level_controller.h"

namespace content::omuz {

// Places, measured from the one who gets bumped. The player comes from -z and passes on the right.
inline constexpr float kPlayerLane = 0.72f;
inline constexpr Vec3 kPartnerSpot{-0.7f, 0, 0};
inline constexpr Vec3 kHandOverSpot{0.46f, 0, 1.12f};

// A tap may come anywhere within reach. This steers the player from there, so that the shoulders meet and
// she ends behind the couple, turned round. It also keeps `focus`, which carries the close
// camera, on the action.
void StageTheBump(MiniGames::Omuz::LevelController& level, Object& focus);

}  // namespace content::omuz
