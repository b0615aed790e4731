#pragma once

#include "game/minigames/common/mini_game.h"

namespace engine {
class KissingRig;
}

namespace MiniGames::Runner {

// A passing view of a man and his partner, who is the third child of his parent; their kissing rig is on
// its child "Kiss". Throws if the scene is not built so.
class Couple {
public:
    explicit Couple(Object& man);

    // He stays true. Does nothing while a kiss is under way.
    void Kiss() const;
    // He lets go of her and sets off at once.
    void BreakUp() const;
    // The same, but both stop to act it out.
    void BreakUpWithAScene() const;

private:
    void LetGo() const;

    Object& man;
    Object& partner;
    KissingRig& rig;
};

}  // namespace MiniGames::Runner
