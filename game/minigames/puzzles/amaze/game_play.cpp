/*
 * Turns a held finger's movement into runs between junctions. Update passes each frame to OnDrag,
 * which picks an open way, and Run closes all ways, moves the object and allows swipes again on
 * arrival.
 */
#include "game/minigames/puzzles/amaze/game_play.h"

#include "game/minigames/puzzles/amaze/game_events.h"
#include "game/minigames/puzzles/amaze/sellector_trigger.h"

namespace MiniGames::Amaze {
namespace {

// The share of the screen that a finger must cross in one frame.
constexpr float kSwipe = 0.01f;

}  // namespace

void GamePlay::Initilize() {
    GameEvents::current->TurnTrigger.Add(*this, &GamePlay::TurnTrigger);
}

void GamePlay::OnTouchDown() {
    isDragging = true;
    if (ReportPlayIfReady()) LevelController::current->UpdateLevelState(LevelState::GamePlay);
}

void GamePlay::Update() {
    if (isDragging) OnDrag();
}

void GamePlay::OnDrag() {
    const LevelState state = LevelController::current->State();
    if (!canMove || (state != LevelState::GamePlay && state != LevelState::PickUp)) return;
    const Vec2 drag = inputHandler->DragDelta();
    // The first open way that fits wins, not the longest movement. A drag of 0.03 right and 0.02
    // up runs up if Up is open, and right if only Right is.
    if (drag.y > kSwipe && Up) {
        Run(Turn::up);
    } else if (drag.y < -kSwipe && Down) {
        Run(Turn::down);
    } else if (drag.x > kSwipe && Right) {
        Run(Turn::right);
    } else if (drag.x < -kSwipe && Left) {
        Run(Turn::left);
    }
}

void GamePlay::Run(Turn turn) {
    const auto way = static_cast<std::size_t>(turn);
    canMove = false;
    boxCollider->SetEnabled(false);
    // The old junction's ways must not be used from the next place.
    Up = Down = Right = Left = false;

    behaviours->PlayRunThenIdle(goTime, Behaviours::kPlayer);
    TweenMove(GetObject(), sellectorTrigger->turner.goPos[way]->Position(), goTime)
        .Ease(Ease::InOutSine)
        .OnComplete(*this, [this] {
            // A finger that is still down can start the next run without being lifted.
            canMove = true;
            boxCollider->SetEnabled(true);
        });
    if (isGrabbed) behaviours->PlayRunThenIdle(goTime, Behaviours::kHusband);
    pos = playerCharacters->turnPos[way];
    playerCharacters->Turn(*pos);
}

}  // namespace MiniGames::Amaze
