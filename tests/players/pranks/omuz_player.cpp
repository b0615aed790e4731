/*
 * Waits for one of the street's flags, taps to bump, and then presses a button or leaves the
 * choice open. The flag and the button together make up five of the routes; the sixth only starts
 * the level.
 */
#include "game/minigames/pranks/omuz/behaviours.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Omuz;

void Begin(Playthrough& game) {
    game.Wait(1);
    if (game.State() == GameState::Ready) game.Tap(game.ScreenCentre());
}

// Walks until a couple of that kind is within reach, bumps it, and presses the button if one is named.
auto Bump(bool Behaviours::*isInReach, std::string button = "") {
    // Captures by value, since the route runs after Bump has returned and its parameters are gone.
    return [=](Playthrough& game) {
        Begin(game);
        const Behaviours& street = game.Find<Behaviours>();
        // The second condition ends the wait if play stops before such a couple comes.
        game.Notice(
            [&] { return street.*isInReach || LevelController::current->State() != LevelState::GamePlay; });
        game.Tap(game.ScreenCentre());
        // Ending here leaves the choice unanswered, which is how the timeout route fails.
        if (button.empty()) return;
        game.Wait(4.5f);
        game.TapButton(button);
    };
}

const Player kPlayer("Omuz",
                     {{"win", GameState::Complete, Bump(&Behaviours::TargetClick, "HelpButton")},
                      {"fail", GameState::Fail, Bump(&Behaviours::TargetClick, "LetFailButton")},
                      {"vip", GameState::Complete, Bump(&Behaviours::VipClick, "VipChoiceButton")},
                      {"timeout", GameState::Fail, Bump(&Behaviours::TargetClick)},
                      {"wrong", GameState::Fail, Bump(&Behaviours::WrongClick)},
                      {"miss", GameState::Fail, Begin}},
                     Counting("OmuzIndexCounter", 2));

}  // namespace
}  // namespace playtest
