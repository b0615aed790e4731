#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::EscalatorPrank {

// The picture of the right person.
class TargetImg : public Behaviour {
public:
    static inline Ref<TargetImg> current;

    // Its place during play.
    Ref<Object> pos;
    // Whether the VIP is offered, whose picture then needs room too.
    bool vip = false;

    void GoImg();
    void Disapear() { GetObject().SetActive(false); }

private:
    void Awake() override { current = this; }
};

// Pops up while the couple's man or the target is within reach.
class TapText : public Behaviour {
    void Start() override;
    void Open();
    void Close();
};

}  // namespace MiniGames::EscalatorPrank
