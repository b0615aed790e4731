#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/shell/core/game_state.h"
#include "game/shell/core/mono_singleton.h"

class InputHandler;

// Holds the one game state, brings the shell up, and ends a level when its mini-game reports a result.
class GameManager : public MonoSingleton<GameManager> {
public:
    engine::Ref<InputHandler> inputHandler;
    // Told whether a rewarded video was watched to its end.
    engine::Event<bool> isWatched;
    // Raised on every change, before the level logic.
    engine::Event<GameState> OnGameStateChanged;
    bool isBetting = false;
    std::string betName;

    GameState State() const { return state; }
    // Stores and announces the state, without the level logic.
    void SetState(GameState newState);
    // The door through which every mini-game reports. Only the first result after a Ready ends a level, and
    // only while that level stands; any other result reaches the panels alone.
    void UpdateGameState(GameState newGameState);
    // Whether the level that opened last ended in a win, which paid for it.
    bool HasWonLevel() const;

    // Asks for a rewarded video, whose result goes to the handlers now in `isWatched`.
    // Returns its argument, which plays no other part.
    bool ShowRewarded(bool isCompleted);
    void ShowInterstital();

private:
    void Start() override;
    engine::Routine StartUp();
    bool EndsLevel(GameState result) const;
    void CompleteLevel();
    void FailLevel();

    GameState state = GameState::Loading;
    // Whether the next Complete or Fail ends the level.
    bool check = true;
};
