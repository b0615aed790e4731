#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/puzzles/cupmix/cup.h"

namespace MiniGames::CupMix {

// Drops the pill into the target cup and shuffles the three.
class CupMixer : public Behaviour {
public:
    static constexpr Vec3 kPillScale{0.06749225f, 0.00592529f, 0.06749225f};

    Ref<Cup> cup1;
    Ref<Cup> targetCup;
    Ref<Cup> cup2;
    // Where a cup waits while another takes its place.
    Ref<Object> holdPos;
    // The seconds that each move takes.
    float speed = 0.2f;

    // The pill starts at scale zero, flies over the cup to `drugPos1` and drops to `drugPos2`.
    Ref<Object> drug;
    Ref<Object> drugPos1;
    Ref<Object> drugPos2;
    Ref<Object> drugObj;
    Ref<ParticleSystem> splash;

    // Ends by letting the player choose.
    void MixIt();

private:
    Routine Mix(Ref<Cup> first, Ref<Cup> second);
    void DropPill();
    void Shuffle(Object& first, Object& second);
};

}  // namespace MiniGames::CupMix
