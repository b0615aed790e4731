#include "game/minigames/action/shootarrow/couple_spawner.h"

#include <algorithm>

#include "game/minigames/action/shootarrow/level_controller.h"

namespace MiniGames::ShootArrow {

void CoupleSpawner::Start() {
    coupleCount = 3 + std::min(kHowMuchBow.Value(), 2);
    for (int index = 0; index < coupleCount; ++index) couples.at(index)->SetActive(true);
}

}  // namespace MiniGames::ShootArrow
