#include "game/minigames/pranks/blindlick/ik_settings.h"
#include "game/minigames/pranks/blindlick/spawner.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::BlindLick;

void Begin(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(1);
}

// Licks while the lamp is green, and then presses that button.
std::function<void(Playthrough&)> LickAndChoose(const char* button) {
    return [button](Playthrough& game) {
        Begin(game);
        const auto& level = game.Find<BlindLickLevelController>();
        const Image& lamp = *level.spawner->EnemyVisual().dangerAreaImg;
        game.HoldWhile([&] { return lamp.color == level.ikSettings->greenColor; },
                       [&] { return level.State() != LevelState::Gameplay; });
        game.Wait(1.5f);
        if (level.State() == LevelState::Choose) game.TapButton(button);
    };
}

void HoldRegardless(Playthrough& game) {
    Begin(game);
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
