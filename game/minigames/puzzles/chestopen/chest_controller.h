#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::ChestOpen {

// A chest that a tap unlocks. Its object needs a collider.
class ChestController : public Behaviour, public PointerListener {
public:
    bool HidesTheMan() const { return man->GetObject().IsActive(); }

    // His object is active in one chest only.
    Ref<Animator> man;
    // Its origin is on the hinge.
    Ref<Object> chestLid;
    // The pose of a key in the lock.
    Ref<Object> key;
    // The joke that is switched on if the chest is empty.
    Ref<Object> shit;
    // Cleared once it has taken a key.
    bool isClickble = true;

private:
    void Start() override;
    void OnPointerDown() override;

    Routine Wait();

    double startTime = 0;
};

}  // namespace MiniGames::ChestOpen
