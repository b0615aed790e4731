#pragma once

#include "sdk/debug_page.h"

// The testers' page that ends or restarts the current level and sets the level counter.
class GameDebugOptions : public sdk::DebugPage {
public:
    // How ChangeLevelState ends the level.
    enum class GameState { Complete = 0, Fail = 1 };

    // Makes the run's page and lists it in the debug options panel.
    static void Register();

    GameState GameStatesEnum() const { return endState; }
    void SetGameStatesEnum(GameState state);
    void ChangeLevelState() const;
    static void RestartLevel();
    // The stored level counter. A new one takes effect at the next load.
    static int Level();
    static void SetLevel(int level);

    std::vector<sdk::DebugOption> Options() override;

private:
    GameState endState = GameState::Complete;
};
