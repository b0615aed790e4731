#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/look_state.h"
#include "game/minigames/common/staging.h"

// Holding a finger down blows kisses at a man and fills a bar. Now and then his partner looks up from her
// phone, and must not see them fly.
namespace MiniGames::Dokelette {

enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

// Owns the level's state, and announces it in every frame: the listeners poll the pointer when they hear it.
class LevelController : public LevelWithStates<LevelStates, Behaviour> {
public:
    static inline Ref<LevelController> instance;

    // The rooms, which take turns from win to win until `howMuchRoom` of them have been seen.
    ObjectList areas;
    int howMuchRoom = 0;
    // The hint before play, and the one that takes its place.
    ObjectList tutor;
    // The partner's, which her head controller moves on. She watches until her first look away.
    LookState look{Look::Watching};

    bool isLooking() const { return look.IsWatching(); }

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void BeginPlay();
    void End(GameState result);

    // Whether the shell is still to be told that play has begun.
    bool check = true;
};

}  // namespace MiniGames::Dokelette
