/*
 * Taps the screen's centre when one of three trigger flags on HumanController comes up, and which
 * flag is awaited decides the ending. The play functions share Ride as their opening, which also
 * serves alone as the miss.
 */
#include "game/minigames/action/escalatorprank/human_controller.h"
#include "game/minigames/action/escalatorprank/scene_data.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using MiniGames::EscalatorPrank::HumanController;
using MiniGames::EscalatorPrank::SceneData;

void Ride(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
}

void Touch(Playthrough& game, bool theRightOne) {
    Ride(game);
    const auto& humans = game.Find<HumanController>();
    // Comparing the two booleans picks the flag. If the man is the target and theRightOne is true,
    // isTrigger is awaited; if just one of the two flips, isTriggerT is.
    const bool wantsMan = (humans.taget == SceneData::kManIsRight) == theRightOne;
    game.Notice([&] { return wantsMan ? humans.isTrigger : humans.isTriggerT; });
    game.Tap(game.ScreenCentre());
}

// The VIP comes only if a video is at hand when the level starts, which is never so in a run's first second.
void RetryForTheVip(Playthrough& game) {
    if (game.Shows("TARGETS")) return;
    // Ride makes no second tap, so this first try ends as a miss and the retry button can come up.
    game.PlayLevel(Ride);
    game.TapButton("RetryButton");
    game.SecondsUntil(GameState::Ready);
}

void TouchVip(Playthrough& game) {
    Ride(game);
    const auto& humans = game.Find<HumanController>();
    game.Notice([&] { return humans.isTriggerV; });
    game.Tap(game.ScreenCentre());
}

const Player kPlayer("EscalatorPrank",
                     {{"win", GameState::Complete, [](Playthrough& game) { Touch(game, true); }},
                      {"fail", GameState::Fail, [](Playthrough& game) { Touch(game, false); }},
                      {"miss", GameState::Fail, Ride},
                      {"vip", GameState::Complete, TouchVip, RetryForTheVip}},
                     {{{"EscalatorPrankIndexCounter", 1}}, {{"EscalatorPrankIndexCounter", 0}}});

}  // namespace
}  // namespace playtest
