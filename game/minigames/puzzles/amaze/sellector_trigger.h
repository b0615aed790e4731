#pragma once

#include <array>

#include "engine/physics/listeners.h"
#include "game/minigames/puzzles/amaze/envoriment.h"

namespace MiniGames::Amaze {

// A junction of the maze, beside its trigger collider.
class SellectorTrigger : public Behaviour, public TriggerListener {
public:
    struct Turner {
        enum Location { up = 0, down = 1, right = 2, left = 3 };

        // The next junction in each direction; unset where the way is closed.
        std::array<Ref<Object>, 4> goPos;
    };

    Turner turner;
    // The first environment and the second, and the husband of each. The player is always the first one's.
    Ref<Envoriment> envoriment;
    Ref<Envoriment> eno2;
    Ref<Object> husband;
    Ref<Object> husband2;
    Ref<GamePlay> gamePlay;
    // The husband waits here, or this is the exit. Each is cleared once it has been used.
    bool isTarget = false;
    bool isEnd = false;

    void OnTriggerEnter(Collider& other) override;

private:
    void OfferWays();
    void PickUpHusband();
    void Escape();
};

}  // namespace MiniGames::Amaze
