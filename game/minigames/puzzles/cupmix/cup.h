#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/puzzles/cupmix/charakters.h"
#include "game/minigames/puzzles/cupmix/cup_poser.h"

namespace MiniGames::CupMix {

// A cup to tap, on an object with a collider.
class Cup : public Behaviour, public PointerListener {
public:
    static constexpr float kRestingScale = 8;

    bool isTaregt = false;
    // When this cup is tapped, the player gets `cup1` and the left-hand character `cup2`.
    Ref<Cup> cup1;
    Ref<Cup> cup2;
    Ref<CupPoser> cupPoser;
    Ref<Charakters> charakters;
    Ref<TutorialOnce> tutorialOnce;
    // The part of the cup that a hand takes away.
    Ref<InteractionObject> interactionObject;

    void OnPointerDown() override;

private:
    void HandOutCups();
    Routine Wait(Charakters::Index who);
};

}  // namespace MiniGames::CupMix
