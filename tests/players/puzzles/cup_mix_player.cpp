/*
 * Registers a player that waits out the shuffle and then taps a single cup, the target cup to win
 * or cup1 to fail.
 */
#include "game/minigames/puzzles/cupmix/cup_mixer.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::CupMix;

// Watches the shuffle and taps that cup.
auto Pick(Ref<Cup> CupMixer::*cup) {
    return [cup](Playthrough& game) {
        game.Wait(1);
        if (game.State() == GameState::Ready) game.Tap(game.ScreenCentre());
        game.Notice([] { return LevelController::current->State() >= LevelState::Sellect; });
        game.Wait(1);
        // The member pointer is read only now, after the shuffle, so the tap goes to where that
        // cup then stands.
        game.Tap(game.ScreenPointOf((game.Find<CupMixer>().*cup)->GetObject()));
    };
}

const Player kPlayer("CupMix",
                     {{"win", GameState::Complete, Pick(&CupMixer::targetCup)},
                      {"fail", GameState::Fail, Pick(&CupMixer::cup1)}},
                     Counting("CupMixIndexCounter", 2));

}  // namespace
}  // namespace playtest
