#pragma once

#include "content/scenes/stage.h"

namespace MiniGames::ShootArrow {
class ShootArrow;
}

namespace content::shoot_arrow {

// A rose garden round a heart-shaped court, with a lawn and a sky that stop the aim's ray.
void AddGarden(Object& parent);

// Cupid on her cloud, at the lower left of whatever looks along `view`. Gives the rules her bow and arrows.
const art::Person& AddCupid(Object& view, MiniGames::ShootArrow::ShootArrow& rules);

}  // namespace content::shoot_arrow
