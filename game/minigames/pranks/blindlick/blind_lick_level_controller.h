#pragma once

#include "game/minigames/common/level_states.h"

// In a joke disguise, the player sneaks licks of a man's ice cream while his partner reads. When the bar is
// full, one of three buttons picks the ending.
namespace MiniGames::BlindLick {

class Buttons;
class CharacterController;
class Door;
class IkSettings;
class Spawner;

enum class LevelState {
    Ready = 0,
    Gameplay = 1,
    Choose = 2,
    WinButton = 3,
    FailButton = 4,
    VipButton = 5,
    CompleteLevel = 6,
    LoseLevel = 7,
    Pause = 8,
};

// Owns the level's state, sets the level up, and reports its result.
class BlindLickLevelController : public StatefulLevel<LevelState, Behaviour> {
public:
    Ref<Spawner> spawner;
    Ref<CharacterController> characterController;
    Ref<IkSettings> ikSettings;
    Ref<Buttons> buttons;
    Ref<Door> door;

    void UpdateToGameplayState() { SetState(LevelState::Gameplay); }
    void UpdateToChooseState() { SetState(LevelState::Choose); }
    void UpdateToWinState() { SetState(LevelState::WinButton); }
    void ViplButton() { SetState(LevelState::Pause); }

    // Each of these plays an ending and then reports its result.
    void UpdateToLoseState() { End(LevelState::LoseLevel, GameState::Fail, 5); }
    void UpdateToLoseStateShort() { End(LevelState::LoseLevel, GameState::Fail, 3); }
    void WinLevelButton() { End(LevelState::WinButton, GameState::Complete, 5); }
    void LoseLevelButton() { End(LevelState::FailButton, GameState::Fail, 5); }
    void VipWinButtonState() { End(LevelState::VipButton, GameState::Complete, 5); }

    void FailLevel() { Report(GameState::Fail); }

private:
    void Start() override;
    void End(LevelState ending, GameState result, float seconds);
};

}  // namespace MiniGames::BlindLick
