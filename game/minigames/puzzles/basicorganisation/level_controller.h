#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"

// The bare shape of a mini-game, to be copied for a new one. No level uses it.
namespace MiniGames::BasicOrganisation {

enum class LevelState { Ready = 0, GamePlay = 1, PickUp = 2, Win = 3 };

class LevelController : public StagedLevel<LevelState, TapController> {
public:
    static inline Ref<LevelController> current;

    // For the game to start once it is won.
    Routine WinState();

    // The game's sceneries.
    ObjectList envos;

private:
    void Start() override;
    void OnTouchDown() override {}
    void React(LevelState /*reached*/) override {}
};

}  // namespace MiniGames::BasicOrganisation
