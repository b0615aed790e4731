/*
 * Fills shelves by dragging heads, one move at a time, until the level's count is reached. Each
 * move looks at all the heads afresh, picks the open shelf nearest to being uniform, and drops a
 * matching head from elsewhere onto one that does not belong there.
 */
#include <algorithm>

#include "game/minigames/puzzles/headsorting/level_controller.h"
#include "game/minigames/puzzles/headsorting/object_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::HeadSorting;

// Brings one more twin to the open shelf that has the most heads alike.
void MakeAMove(Playthrough& game, const std::vector<Occupant*>& places) {
    const auto nameOf = [](const Occupant* occupant) { return occupant->GetObject().name; };
    // The head counts itself, so it scores at least 1 on an open shelf and 0 on a locked one. With
    // A, A, B on a shelf, each A scores 2 and B scores 1.
    const auto twinsBeside = [&](const Occupant* head) {
        const auto* rules = head->GetObject().Find<ObjectController>();
        if (!rules || rules->IsLocked()) return std::ptrdiff_t{0};
        return std::ranges::count_if(places, [&](const Occupant* other) {
            return other->HomeShelf() == head->HomeShelf() && nameOf(other) == nameOf(head);
        });
    };
    const Occupant* model = std::ranges::max(places, {}, twinsBeside);
    const Occupant* stray = nullptr;
    const Occupant* misfit = nullptr;
    for (const Occupant* other : places) {
        const bool isBeside = other->HomeShelf() == model->HomeShelf();
        const bool isTwin = nameOf(other) == nameOf(model);
        if (isTwin && !isBeside) stray = other;
        if (isBeside && !isTwin) misfit = other;
    }
    // Needs both to be found: the model's shelf must hold another kind, and a twin must stand on
    // another shelf.
    game.Press(game.ScreenPointOf(stray->GetObject()));
    game.Wait(0.1f);
    game.MoveTo(game.ScreenPointOf(misfit->GetObject()), 0.4f);
    game.Wait(0.1f);
    game.Release();
}

void FillShelfAfterShelf(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    const auto& level = game.Find<LevelController>();
    game.Wait(1.5f);
    while (level.isWin < level.howManyObjects) {
        MakeAMove(game, level.GetScene().Root().FindAllInChildren<Occupant>());
        game.Wait(0.2f + kReactionSeconds);
    }
}

const Player kPlayer("HeadSorting", {{"win", GameState::Complete, FillShelfAfterShelf}},
                     Counting("HeadReturn", 3));

}  // namespace
}  // namespace playtest
