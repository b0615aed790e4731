#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::MoneyGun {

// Starts the level, aims and sprays. It sits on the gun, whose barrel is its y axis.
class GunControl : public Behaviour {
public:
    // The angles at which the barrel lies level and points along the world's z. More roll raises it.
    static constexpr Vec3 kStraightAhead{0, 270, 270};
    // How far a drag across the whole screen turns it.
    static constexpr float kDegreesPerScreen = 45;

    Ref<ParticleSystem> gunParticle;
    // The seconds that each turn takes.
    float moveSens = 0.00001f;

private:
    void Start() override { aim = GetObject().EulerAngles(); }
    void Update() override;
    void Aim();
    void Spray();

    // The gun itself is a frame behind this, so adding each drag to its own angles would make it judder.
    Vec3 aim{0};
};

}  // namespace MiniGames::MoneyGun
