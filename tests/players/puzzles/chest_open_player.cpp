/*
 * Watches the lids for a wobble, which gives away the occupied chest, and then taps keys. Winning
 * means opening that chest, and failing means opening all the others.
 */
#include "game/minigames/puzzles/chestopen/chest_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::ChestOpen;

std::vector<ChestController*> Begin(Playthrough& game) {
    TapToStart(game, kReactionSeconds);
    return game.Find<ChestController>().GetScene().Root().FindAllInChildren<ChestController>();
}

const ChestController& WatchForAWobble(Playthrough& game, const std::vector<ChestController*>& chests) {
    const ChestController* wobbling = nullptr;
    game.Notice([&] {
        for (const ChestController* chest : chests) {
            // The lid's right axis has no height while level, and its y is the sine of the tilt,
            // so 0.02 is a little over one degree.
            if (chest->isClickble && std::abs(chest->chestLid->Right().y) > 0.02f) wobbling = chest;
        }
        return wobbling != nullptr;
    });
    // Not null here, as the wait ends only once a chest is found.
    return *wobbling;
}

void Unlock(Playthrough& game, const ChestController& chest) {
    // One tap may not be enough, so the key is tapped until the chest no longer takes clicks.
    while (chest.isClickble) {
        game.Tap(game.ScreenPointOf(*chest.key));
        game.Wait(2.2f);
    }
}

void OpenTheOneThatWobbles(Playthrough& game) {
    Unlock(game, WatchForAWobble(game, Begin(game)));
}

void OpenTheOthers(Playthrough& game) {
    const std::vector<ChestController*> chests = Begin(game);
    const ChestController& occupied = WatchForAWobble(game, chests);
    for (const ChestController* chest : chests) {
        if (chest != &occupied) Unlock(game, *chest);
    }
}

const Player kPlayer("ChestOpen",
                     {{"win", GameState::Complete, OpenTheOneThatWobbles},
                      {"fail", GameState::Fail, OpenTheOthers}},
                     Counting("LevelCounter", 3));

}  // namespace
}  // namespace playtest
