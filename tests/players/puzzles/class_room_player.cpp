/*
 * Plays the level as a list of buttons to press in order, so each route is only its list of
 * answers.
 */
#include <algorithm>

#include "engine/ui/queries.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

// Presses these buttons in turn, passing over those that are already behind it.
auto Choose(std::vector<std::string> buttons) {
    return [buttons = std::move(buttons)](Playthrough& game) {
        game.Wait(1);
        // The level may already have begun by itself, and then needs no tap to start.
        if (game.State() == GameState::Ready) game.Tap(game.ScreenCentre());
        for (auto next = buttons.begin(); next != buttons.end(); ++next) {
            game.Notice([&] {
                // Searches from next onwards, so earlier buttons are not pressed again. If the
                // third button is up while the second is awaited, next jumps to the third and the
                // second is skipped.
                const auto offered = std::find_if(next, buttons.end(), FindPressableButton);
                if (offered != buttons.end()) next = offered;
                return offered != buttons.end();
            });
            game.Wait(1);
            game.TapButton(*next);
        }
    };
}

const Player kPlayer(
    "ClassRoom", {{"win", GameState::Complete, Choose({"AnswerButton", "PleasantButton", "KissButton"})},
                  {"vip", GameState::Complete, Choose({"AnswerButton", "VipReplyButton", "VipKissButton"})},
                  {"fail", GameState::Fail, Choose({"IgnoreButton"})},
                  {"rude", GameState::Fail, Choose({"AnswerButton", "RudeButton"})},
                  {"refuse", GameState::Fail, Choose({"AnswerButton", "PleasantButton", "RefuseButton"})}});

}  // namespace
}  // namespace playtest
