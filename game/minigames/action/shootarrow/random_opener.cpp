/*
 * Picks one outfit at random, switches the others off and keeps the chosen mesh in active, which
 * is set only once Start has run.
 */
#include "game/minigames/action/shootarrow/random_opener.h"

#include "game/shell/helpers/extensions.h"

namespace MiniGames::ShootArrow {

void RandomOpener::Start() {
    const Ref<Object>& chosen = Extensions::GetRandom(outfits);
    for (const Ref<Object>& outfit : outfits) outfit->SetActive(outfit == chosen);
    active = chosen->Get<SkinnedMeshRenderer>();
}

}  // namespace MiniGames::ShootArrow
