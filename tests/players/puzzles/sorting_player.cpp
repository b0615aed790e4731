/*
 * Carries each item of the prototype to the area that bears the item's own name, with a pause
 * after each drop.
 */
#include "tests/players/puzzles/sorting_player.h"

#include "game/minigames/puzzles/sorting/move_objects.h"
#include "game/minigames/puzzles/sorting/object_spawn.h"

namespace playtest {
namespace {

using namespace MiniGames::Sorting;

void TidyUp(Playthrough& game) {
    game.Wait(1.5f);
    for (const Object* item : game.Find<ObjectSpawn>().itemParent->Children()) {
        CarryToArea(game, *item, item->name);
        game.Wait(0.5f + kReactionSeconds);
    }
}

const Player kPlayer("Sorting", {{"try", std::nullopt, TidyUp}});

}  // namespace

void CarryToArea(Playthrough& game, const Object& item, std::string_view areaName) {
    const Vec3 way =
        game.Find<ObjectSpawn>().locationParent->FindChild(areaName)->Position() - item.Position();
    const Vec2 screenSize = game.ScreenPoint(1, 0);
    const Vec2 from = game.ScreenPointOf(item);
    game.Press(from);
    // The world distance on x and z becomes a share of the screen: half of kDragReach along x is a
    // drag of half of screenSize.x.
    game.MoveTo(from + Vec2(way.x, way.z) / MoveObjects::kDragReach * screenSize, 0.6f);
    game.Wait(0.1f);
    game.Release();
}

}  // namespace playtest
