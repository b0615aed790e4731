/*
 * Reads the price off the level's own text and types it key by key, either at once or after a
 * round of wrong presses.
 */
#include <algorithm>

#include "game/minigames/puzzles/enternumber/number_choose.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::EnterNumber;

void Type(Playthrough& game, const Text& key) {
    game.Tap(game.ScreenPointOf(key.GetObject()));
    game.Wait(0.5f);
}

const NumberChoose& BringUpTheKeypad(Playthrough& game) {
    TapToStart(game, 1.2f);
    return game.Find<NumberChoose>();
}

void TypeThePrice(Playthrough& game) {
    const NumberChoose& keypad = BringUpTheKeypad(game);
    while (!keypad.ShowsThePrice()) {
        // The price text starts with one character that is not typed: with an empty screen the
        // character at 1 is next, after two digits the one at 3.
        const char digit = keypad.price->text.at(1 + keypad.screenText->text.size());
        Type(game,
             **std::ranges::find(keypad.textes, digit, [](const Ref<Text>& key) { return key->text[0]; }));
    }
}

void MistypeFirst(Playthrough& game) {
    const NumberChoose& keypad = BringUpTheKeypad(game);
    // kDigits presses of one key make up a whole entry.
    for (int press = 0; press < NumberChoose::kDigits; ++press) Type(game, *keypad.textes[0]);
    TypeThePrice(game);
}

const Player kPlayer("EnterNumber",
                     {{"win", GameState::Complete, TypeThePrice},
                      {"mistype", GameState::Complete, MistypeFirst}},
                     Counting("LevelCounter", 3));

}  // namespace
}  // namespace playtest
