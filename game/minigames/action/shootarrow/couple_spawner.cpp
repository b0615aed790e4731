/*
 * Sets the number of couples from the stored wins: none gives 3, one gives 4, two or more give 5.
 */
#include "game/minigames/action/shootarrow/couple_spawner.h"

#include <algorithm>

#include "game/minigames/action/shootarrow/level_controller.h"

namespace MiniGames::ShootArrow {

void CoupleSpawner::Start() {
    coupleCount = kFewestCouples + std::min(kHowMuchBow.Value(), kMostCouples - kFewestCouples);
    for (int index = 0; index < coupleCount; ++index) couples.at(index)->SetActive(true);
}

}  // namespace MiniGames::ShootArrow
