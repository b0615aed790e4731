#pragma once

#include "engine/camera/spline.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::Runner {

// Switches on the track and the pickups of the variant whose turn it is.
class RandomSpawner : public Behaviour {
public:
    // The sets of pickups and obstacles for the first, the second and the third track.
    ObjectList collects;
    ObjectList collects2;
    ObjectList collects3;
    // The scene starts with the first switched on, and the follower on it.
    std::vector<Ref<Spline>> spli;
    Ref<SplineFollower> follower;
    // The count at which the variants start over.
    int howMuschVar = 0;

private:
    void Start() override;
    void OpenLongRun(Object& pickups, Spline& track);
};

}  // namespace MiniGames::Runner
