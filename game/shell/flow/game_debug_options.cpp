/*
 * Offers a debug page that ends or restarts a level and edits the stored level index. Register
 * hands over the run's one instance, and Options describes its entries as callbacks into the
 * methods here. The chosen end state is only remembered until ChangeLevelState applies it.
 */
#include "game/shell/flow/game_debug_options.h"

#include "game/shell/data/data_handler.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/levels/level_manager.h"

namespace {

constexpr const char* kCategory = "Game";
constexpr const char* kGameStateOption = "Game State";

}  // namespace

void GameDebugOptions::Register() {
    sdk::RegisterDebugPage(engine::RunState<GameDebugOptions>());
}

void GameDebugOptions::SetGameStatesEnum(GameState state) {
    PropertyChanged.Raise(kGameStateOption);
    endState = state;
}

// The panel can be opened over the loading screen, where asking for a manager would make an empty one.
void GameDebugOptions::ChangeLevelState() const {
    GameManager* game = GameManager::ExistingInstance();
    // Translated rather than cast: the panel's choices are 0 and 1, while the global Complete and
    // Fail are 4 and 5.
    if (game) game->UpdateGameState(endState == GameState::Fail ? ::GameState::Fail : ::GameState::Complete);
}

void GameDebugOptions::RestartLevel() {
    if (LevelManager* levels = LevelManager::ExistingInstance())
        levels->PressResultButton(ResultButton::Restart);
}

// This is the raw index, one less than the number that LevelCounterController shows.
int GameDebugOptions::Level() {
    return DataHandler::LevelIndex();
}

void GameDebugOptions::SetLevel(int level) {
    DataHandler::SetLevel(level);
}

std::vector<sdk::DebugOption> GameDebugOptions::Options() {
    using sdk::DebugOption;
    // A choice's position is cast to the enum and back, so the names must keep its order.
    const DebugOption::Choice endStates{
        .names = {"Complete", "Fail"},
        .get = [this] { return static_cast<int>(GameStatesEnum()); },
        .set = [this](int choice) { SetGameStatesEnum(static_cast<GameState>(choice)); },
    };
    return {
        {kCategory, kGameStateOption, endStates},
        {kCategory, "Change Level State", DebugOption::Action([this] { ChangeLevelState(); })},
        {kCategory, "Restart Level", DebugOption::Action(&RestartLevel)},
        {kCategory, "Level", DebugOption::Number{.get = &Level, .set = &SetLevel}},
    };
}
