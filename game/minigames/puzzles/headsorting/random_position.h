#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::HeadSorting {

// Deals the heads out over the slots when the level starts.
class RandomPosition : public Behaviour {
public:
    // From two to four, by the stored wins. Only a player's very first deal has two.
    int KindCount() const;

    // The four kinds. A head is switched on when it is dealt, and leaves its list.
    ObjectList heads;
    ObjectList heads1;
    ObjectList heads2;
    ObjectList heads3;
    // The slots, each an Occupant with a box collider. Those that stay free stay in the list.
    ObjectList headPoses;
    // The count of wins at which it starts over.
    int howManyLevels = 3;

private:
    void Start() override;
    void DealOneOf(ObjectList& kind);
};

}  // namespace MiniGames::HeadSorting
