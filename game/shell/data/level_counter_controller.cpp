/*
 * Shows the stored index plus one, so 0 reads "Level 1"; the long long keeps the sum from
 * overflowing.
 */
#include "game/shell/data/level_counter_controller.h"

#include "game/shell/data/data_handler.h"

void LevelCounterController::ChangeLevelCount() const {
    levelText->text = "Level " + std::to_string(DataHandler::LevelIndex() + 1LL);
}
