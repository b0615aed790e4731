/*
 * Squeezes three times for different lengths, by drags that start and end at the screen's centre.
 */
#include "tests/players/player.h"

namespace playtest {
namespace {

void SqueezeAFewTimes(Playthrough& game) {
    for (const float seconds : {2.0f, 0.3f, 3.0f}) {
        game.Wait(1);
        game.Drag(game.ScreenCentre(), game.ScreenCentre(), seconds);
    }
}

const Player kPlayer("CupNew", {{"try", std::nullopt, SqueezeAFewTimes}});

}  // namespace
}  // namespace playtest
