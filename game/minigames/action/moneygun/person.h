#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::MoneyGun {

// One of the men. His object is tagged "Person", and has his animator and his collider.
class Person : public Behaviour {
public:
    static constexpr int kMenToWin = 3;
    // The men who are still to be won over in this level, and those who have been.
    static inline int targetPerson = kMenToWin;
    static inline int completedPerson = 0;

    static void ResetCounts();

    // His love, from 0 to 1.
    Ref<Slider> HealtBar;
    Ref<ParticleSystem> hitParticle;
    Ref<ParticleSystem> moneyParticle;
    Ref<Object> moveTarget;
    // His partner.
    Ref<Animator> womenAnim;
    // Whether his bar is full.
    bool isComplete = false;

    void CatchNote();

private:
    void Start() override;
    void LeavePartner();
    void WalkOver();
};

}  // namespace MiniGames::MoneyGun
