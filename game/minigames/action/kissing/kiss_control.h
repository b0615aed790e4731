#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::Kissing {

// How the couple reacts to a kiss.
class KissControl : public Behaviour {
public:
    static inline Ref<KissControl> instance;

    // Whether a hit has any effect yet.
    bool checkstart = false;
    // His parent holds his partner as child 2, and the couple's kissing rig on a child named "Kiss".
    Ref<Object> male;
    // Where he walks to, in the space of his parent.
    Ref<Object> malePos;

    // After a hit he leaves his partner; otherwise he kisses her.
    void Check(bool isHit);

private:
    void Awake() override { instance = this; }
    void LeavePartner();
    void KissPartner();
    Object& Partner() const { return male->Parent()->Child(2); }
};

}  // namespace MiniGames::Kissing
