/*
 * Fills the queue with men from the pool, then sets them on their places 0.1 s later.
 */
#include "game/minigames/action/swaphumans/random_spawner.h"

#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::SwapHumans {

void RandomSpawner::Start() {
    ManController& queue = *ManController::instance;
    // Reads the length from the table, not from howManyMann, which is only set in ManController's
    // own Start and may not be ready yet.
    for (int drawn = 0; drawn < queue.howManyMan[ManController::Variant()]; ++drawn) {
        Object& man = *manss.emplace_back(Extensions::RemoveRandom(Mans));
        man.SetActive(true);
        queue.mans.emplace_back(man.Get<Animator>());
    }
    SwapController::instance->manChoose = queue.mans.at(0);
    After(0.1f, [this] { LineUp(); });
}

void RandomSpawner::LineUp() {
    // Variant 0 places two men and variant 5 seven. Both lists must be at least that long, or `at`
    // throws.
    for (int place = 0; place < ManController::Variant() + 2; ++place)
        manss.at(place)->SetPosition(mans.at(place)->Position());
}

}  // namespace MiniGames::SwapHumans
