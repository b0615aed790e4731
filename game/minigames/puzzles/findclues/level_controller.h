#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/minigames/common/staging.h"
#include "game/shell/input/drag_rigidbody.h"

// A room is searched for clues, by dragging props aside, opening what is soft and smashing what breaks.
namespace MiniGames::FindClues {

class LevelController : public MiniGameController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

    static inline Ref<LevelController> instance;

    Ref<ParticleSystem> confet;
    std::vector<Ref<DragRigidbody>> dragRigidbody;
    // These pulse at the first touch, to show what can be searched.
    ObjectList objectsToChoose;
    Event<LevelStates> onLevelStateChanged;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState);
    Routine WaitForEnd();

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override;
    void OnTouchUp() override {}
    void OnDrag() override {}

    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::FindClues
