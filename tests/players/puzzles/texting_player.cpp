/*
 * Chats through a scenario by looking ahead in its tree of states. At each choice it works out
 * whether the first reply can still lead to success, and takes the reply that suits the wanted
 * ending.
 */
#include <algorithm>

#include "engine/ui/queries.h"
#include "game/minigames/puzzles/texting/texting_manager.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using MiniGames::Texting::TextingManager;
using State = TextingScenario::State;
using Type = TextingScenario::Type;

// Searches the whole subtree; a leaf that is not a success gives false.
bool CanWinFrom(const State& node) {
    return node.type == Type::Success || std::any_of(node.states.begin(), node.states.end(), CanWinFrom);
}

void Chat(Playthrough& game, bool seesThroughHim) {
    const TextingManager& manager = game.Find<TextingManager>();
    game.Wait(1);
    if (!manager.CurrentState()) game.TapButton("Start");
    while (true) {
        game.Notice([&] { return manager.CurrentState()->IsEnding() || FindPressableButton("Reply1"); });
        const State& node = *manager.CurrentState();
        if (node.IsEnding()) return;
        game.Wait(0.7f);
        // Looked up again, since the button may have gone during the pause. The winner takes the
        // first reply if it can win, the loser if it cannot; otherwise both take the second.
        if (FindPressableButton("Reply1"))
            game.TapButton(CanWinFrom(node.states[0]) == seesThroughHim ? "Reply1" : "Reply2");
        game.Wait(0.5f);
    }
}

std::vector<StoredValues> Variants() {
    std::vector<StoredValues> variants = Counting("textingScenario", 6);
    for (StoredValues& variant : variants) variant["textingEnvironment"] = variant["textingScenario"];
    return variants;
}

const Player kPlayer("Texting",
                     {{"win", GameState::Complete, [](Playthrough& game) { Chat(game, true); }},
                      {"fail", GameState::Fail, [](Playthrough& game) { Chat(game, false); }}},
                     Variants());

}  // namespace
}  // namespace playtest
