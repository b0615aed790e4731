/*
 * Wins by holding the finger down only while the wife's lamp is green. The failing route waits for
 * the danger signal and then holds on.
 */
#include "game/minigames/pranks/legtouch/characters.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::LegTouch;

void HoldWhileTheLampIsGreen(Playthrough& game) {
    TapToStart(game, 1.5f);
    const Visuals& wife = *game.Find<Characters>().wife;
    game.HoldWhile([&] { return wife.dangerlevel->color == wife.greenc; },
                   [] { return LevelController::current->State() != LevelState::GamePlay; });
}

void HoldRegardless(Playthrough& game) {
    TapToStart(game, 1.5f);
    const Visuals& wife = *game.Find<Characters>().wife;
    // Without this wait the press could come during a green spell, and would not be wrong from the
    // start.
    game.Notice([&] { return wife.danger->IsPlaying(); });
    game.Press(game.ScreenCentre());
}

const Player kPlayer("LegTouch",
                     {{"win", GameState::Complete, HoldWhileTheLampIsGreen},
                      {"fail", GameState::Fail, HoldRegardless}},
                     Counting("LegTouchVipCounter", 2));

}  // namespace
}  // namespace playtest
