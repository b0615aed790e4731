#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

// Heads stand scattered over shelves of four places. Dragging one onto another place swaps the two, and a
// shelf of four alike locks. The level is won when every kind has its shelf, and cannot be lost.
namespace MiniGames::HeadSorting {

// The wins, which decide how many kinds there are.
inline constexpr StoredCounter kHeadReturn{"HeadReturn"};
// As many as a shelf has places.
inline constexpr int kHeadsOfAKind = 4;

class LevelController : public TapController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3 };

    static inline Ref<LevelController> instance;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState) { state = newState; }

    Routine WaitForStart();
    Routine WaitForWin();
    // Counts a shelf that has just locked; the last one wins.
    void CountLockedShelf();
    void IsWatched(bool isWatched);

    // The kinds that are locked, and those that there are.
    int isWin = 0;
    int howManyObjects = 0;
    // Keeps the finger off the heads until play begins.
    Ref<Object> engel;

private:
    void Awake() override;
    void Start() override;
    void OnTouchDown() override;

    LevelStates state = LevelStates::Start;
    // Whether the heads have had the time to learn their homes.
    bool wait = false;
};

}  // namespace MiniGames::HeadSorting
