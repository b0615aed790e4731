#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::CupMix {

// Slides a cup in front of one of the three people.
class CupPoser : public Behaviour {
public:
    Ref<Object> leftPos;
    Ref<Object> rightPos;
    Ref<Object> playerPos;

    void GoLeft(Object& cup) { Go(cup, *leftPos); }
    void GoRight(Object& cup) { Go(cup, *rightPos); }
    void GoPlayer(Object& cup) { Go(cup, *playerPos); }

private:
    static void Go(Object& cup, const Object& place) {
        TweenMove(cup, place.Position(), 0.5f).Ease(Ease::OutSine);
    }
};

}  // namespace MiniGames::CupMix
