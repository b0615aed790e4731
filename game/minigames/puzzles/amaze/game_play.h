#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/puzzles/amaze/behaviours.h"

namespace MiniGames::Amaze {

class SellectorTrigger;

// Sits on the object that carries the player's character, and turns swipes into runs.
class GamePlay : public MiniGameController {
public:
    enum class Turn { up = 0, down = 1, right = 2, left = 3 };

    // Junctions know the object by this tag.
    static constexpr const char* kTag = "Player";

    Ref<Behaviours> behaviours;
    Ref<Characters> playerCharacters;
    // Off during a run, so that only the junction at its end is entered.
    Ref<BoxCollider> boxCollider;
    // The seconds that a run takes, however long it is.
    float goTime = 0.5f;

    // Whether the husband has joined.
    bool isGrabbed = false;
    // The junction last entered, and the ways that it offers. None is offered during a run.
    Ref<SellectorTrigger> sellectorTrigger;
    bool Up = false;
    bool Down = false;
    bool Right = false;
    bool Left = false;

    void Initilize();

private:
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override { isDragging = false; }
    void OnDrag() override;

    void TurnTrigger() {}
    void Run(Turn turn);

    // The facing of the last run.
    Ref<Object> pos;
    bool isDragging = false;
    bool canMove = true;
};

}  // namespace MiniGames::Amaze
