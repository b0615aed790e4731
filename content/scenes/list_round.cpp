/*
 * Divides the level index by the list's length: index 45 of 20 levels gives 2. Without a manager,
 * 0.
 */
#include "content/scenes/list_round.h"

#include "game/shell/data/data_handler.h"
#include "game/shell/levels/level_manager.h"

namespace content {

int ListRound() {
    const LevelManager* manager = LevelManager::ExistingInstance();
    return manager ? DataHandler::LevelIndex() / static_cast<int>(manager->levelAssets.size()) : 0;
}

}  // namespace content
