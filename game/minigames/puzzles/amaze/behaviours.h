#pragma once

#include <vector>

#include "game/minigames/puzzles/amaze/characters.h"
#include "game/minigames/puzzles/amaze/level_controller.h"

namespace MiniGames::Amaze {

// Starts and stops the characters' running.
class Behaviours : public Behaviour {
public:
    // Their places in the lists.
    static constexpr int kPlayer = 0;
    static constexpr int kHusband = 1;

    // Of the first environment and of the second.
    std::vector<Ref<Characters>> characters;
    std::vector<Ref<Characters>> characters2;

    void Initilize();
    void PlayRunThenIdle(float duration, int human);

private:
    void OnLevelStateChanged(LevelState /*state*/) {}
    const std::vector<Ref<Characters>>& ActiveSet() const;
};

}  // namespace MiniGames::Amaze
