/*
 * Holds the finger down while the lamp has the green colour, and then picks the ending with a
 * button. The routes that choose differ only in that button, while the failing one presses and
 * does not let go.
 */
#include "game/minigames/pranks/blindlick/ik_settings.h"
#include "game/minigames/pranks/blindlick/spawner.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::BlindLick;

// Licks while the lamp is green, and then presses that button.
std::function<void(Playthrough&)> LickAndChoose(const char* button) {
    // Captures only the pointer, so the text must outlive the route, as a string literal does.
    return [button](Playthrough& game) {
        TapToStart(game, 1);
        const auto& level = game.Find<BlindLickLevelController>();
        const Image& lamp = *level.spawner->EnemyVisual().dangerAreaImg;
        game.HoldWhile([&] { return lamp.color == level.ikSettings->greenColor; },
                       [&] { return level.State() != LevelState::Gameplay; });
        game.Wait(1.5f);
        // The level may have left Gameplay for some other state, and then no button is tapped.
        if (level.State() == LevelState::Choose) game.TapButton(button);
    };
}

void HoldRegardless(Playthrough& game) {
    TapToStart(game, 1);
    game.Press(game.ScreenCentre());
}

const Player kPlayer("BlindLick",
                     {{"win", GameState::Complete, LickAndChoose("WinButton")},
                      {"fail", GameState::Fail, HoldRegardless},
                      {"leave", GameState::Fail, LickAndChoose("FailButton")},
                      {"vip", GameState::Complete, LickAndChoose("VipButton")}},
                     Counting("LickIndexCounter", 2));

}  // namespace
}  // namespace playtest
