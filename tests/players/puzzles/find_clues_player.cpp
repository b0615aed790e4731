#include "engine/physics/physics.h"
#include "game/minigames/puzzles/findclues/clues_go.h"
#include "game/shell/input/drag_rigidbody.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::FindClues;

// Drags aside or taps whatever lies over the clue, and at last the clue itself.
void Uncover(Playthrough& game, const Collider& clue, RandomStream& random) {
    while (clue.IsEnabled()) {
        const Vec2 point = game.ScreenPointOf(clue.WorldCenter());
        const std::optional<RayHit> hit = Physics::RaycastFromScreen(point);
        if (hit && hit->object->layer == LayerNamed(DragRigidbody::kLayerName)) {
            game.Drag(point, game.ScreenPoint(random.Range(0.15f, 0.85f), random.Range(0.55f, 0.8f)), 0.6f);
        } else {
            game.Tap(point);
        }
        game.Wait(2 * kReactionSeconds);
    }
}

void SearchTheRoom(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(1);
    RandomStream random;
    for (const CluesGo* clue : Scenes::FindAll<CluesGo>()) {
        Uncover(game, clue->GetObject().Get<Collider>(), random);
    }
}

const Player kPlayer("FindClues", {{"win", GameState::Complete, SearchTheRoom}});

}  // namespace
}  // namespace playtest
