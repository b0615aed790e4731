/*
 * Switches on one random man and keeps his renderer for AnimatorController to fetch.
 */
#include "game/minigames/pranks/dokelette/random_spawner.h"

#include "game/shell/helpers/extensions.h"

namespace MiniGames::Dokelette {

void RandomSpawner::Start() {
    chosen = Extensions::GetRandom(mans);
    chosen->GetObject().SetActive(true);
}

}  // namespace MiniGames::Dokelette
