#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"
#include "game/shell/input/drag_rigidbody.h"

// A room is searched for clues, by dragging props aside, opening what is soft and smashing what breaks.
namespace MiniGames::FindClues {

enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

class LevelController : public LevelWithStates<LevelStates, TapController> {
public:
    static inline Ref<LevelController> instance;

    Ref<ParticleSystem> confet;
    std::vector<Ref<DragRigidbody>> dragRigidbody;
    // These pulse at the first touch, to show what can be searched.
    ObjectList objectsToChoose;

    Routine WaitForEnd();

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override;
};

}  // namespace MiniGames::FindClues
