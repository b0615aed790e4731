/*
 * Uses the stored run count to choose one of five variants: two on the first track, two on the
 * second and one on the third.
 */
#include "game/minigames/action/runner/random_spawner.h"

#include "game/minigames/action/runner/collect_controller.h"
#include "game/minigames/action/runner/level_controller.h"

namespace MiniGames::Runner {

void RandomSpawner::Start() {
    switch (kRunnerCount.Within(howMuschVar)) {
        case 0: collects.at(0)->SetActive(true); break;
        case 1: collects.at(1)->SetActive(true); break;
        case 2: OpenLongRun(*collects2.at(0), *spli.at(1)); break;
        case 3: OpenLongRun(*collects3.at(0), *spli.at(2)); break;
        case 4: OpenLongRun(*collects2.at(1), *spli.at(1)); break;
        default: break;
    }
}

void RandomSpawner::OpenLongRun(Object& pickups, Spline& track) {
    pickups.SetActive(true);
    spli.at(0)->GetObject().SetActive(false);
    track.GetObject().SetActive(true);
    // The follower has to change splines too, or it would keep to the track just switched off.
    follower->spline = track;
    // Replaces the scene's step on the longer tracks, so that nine pickups fill an empty bar.
    CollectController::instance->barLoadNum = 0.1f;
}

}  // namespace MiniGames::Runner
