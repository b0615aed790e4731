/*
 * Steers the heroine into the lane of the nearest object of a given name by dragging one held
 * finger. Both routes use the same loop and differ only in the name they chase.
 */
#include <algorithm>

#include "game/minigames/action/runner/level_controller.h"
#include "game/minigames/action/runner/player_movement.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Runner;

// How far right of the track's middle the nearest thing of that name lies ahead, if any does.
std::optional<float> LaneOfNext(const PlayerMovement& heroine, std::string_view name) {
    const SplineFollower& cart = *heroine.follower;
    const Object* nearest = nullptr;
    // Also the limit of the search: anything more than 9 ahead is ignored, and the limit shrinks
    // with each nearer find.
    float nearestAhead = 9;
    for (const BoxCollider* collider : heroine.GetScene().Root().FindAllInChildren<BoxCollider>()) {
        const float ahead = cart.GetObject().InverseTransformPoint(collider->WorldCenter()).z;
        if (collider->GetObject().name != name || ahead < 0.3f || ahead > nearestAhead) continue;
        nearest = &collider->GetObject();
        nearestAhead = ahead;
    }
    if (!nearest) return std::nullopt;
    const Vec3 middle = cart.spline->PositionAt(cart.position + nearestAhead);
    // Projecting on the object's right axis drops any offset along the track and keeps the
    // sideways one with its sign.
    return glm::dot(nearest->Position() - middle, nearest->Right());
}

void RunInto(Playthrough& game, std::string_view name) {
    const PlayerMovement& heroine = game.Find<PlayerMovement>();
    game.Wait(1);
    float finger = 0.5f;
    game.Press(game.ScreenPoint(finger, 0.75f));
    while (LevelController::instance->levelState == LevelController::LevelStates::Gameplay) {
        // With nothing ahead the heroine's own x stands in, so the swerve is 0 unless the clamp
        // changes it.
        const float lane = std::clamp(LaneOfNext(heroine, name).value_or(heroine.player->LocalPosition().x),
                                      -heroine.limit, heroine.limit);
        const float swerve = lane - heroine.player->LocalPosition().x;
        if (std::abs(swerve) > 0.2f) {
            game.Wait(kReactionSeconds);
            // The finger adds up its moves, as each drag starts where the last one ended. At a
            // dragSpeed of 4, a swerve of 1 moves it by 0.25 of the screen.
            finger += swerve / heroine.dragSpeed;
            game.MoveTo(game.ScreenPoint(finger, 0.75f), 0.25f);
        }
        game.Wait(0.05f);
    }
    game.Release();
}

const Player kPlayer("Runner",
                     {{"win", GameState::Complete, [](Playthrough& game) { RunInto(game, "Collect1"); }},
                      {"fail", GameState::Fail, [](Playthrough& game) { RunInto(game, "Enemy1"); }}},
                     Counting("RunnerCount", 5));

}  // namespace
}  // namespace playtest
