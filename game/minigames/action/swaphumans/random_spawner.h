#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::SwapHumans {

// Draws the queue from a pool of men, and lines it up.
class RandomSpawner : public Behaviour {
public:
    // The pool: switched-off people, each with an animator.
    ObjectList Mans;
    // Those drawn from it, in order.
    ObjectList manss;
    // The places in the queue, front first. Variant v fills v + 2 of them.
    ObjectList mans;

private:
    void Start() override;
    void LineUp();
};

}  // namespace MiniGames::SwapHumans
