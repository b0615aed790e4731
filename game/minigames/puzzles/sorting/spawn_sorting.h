#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Sorting {

// ShoeSorting's wins, which decide what its pile is made of.
inline constexpr StoredCounter kSpawnCount{"SpawnCount"};

// Scatters pairs of things round its `parent` when the level starts.
class SpawnSorting : public Behaviour {
public:
    static constexpr int kPerfumeRound = 2;

    // The stored wins, which start over at `howMuschVar`. The rounds before the perfumes' are of shoes.
    int Round() const { return kSpawnCount.Within(howMuschVar); }

    // One template for each kind.
    std::vector<Template> shoes;
    std::vector<Template> perfume;
    // The set in use. What the scene puts here serves for the rounds after the perfumes'.
    std::vector<Template> objs;
    Ref<Object> parent;
    // There is a pair of each kind, and one more pair for each by which this exceeds twice the kinds.
    int howManyFish = 0;
    int howMuschVar = 3;

private:
    void Start() override;
    void DrawKinds();

    // The kind of each thing in the pile.
    std::vector<int> num2;
};

}  // namespace MiniGames::Sorting
