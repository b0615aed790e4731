#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "game/minigames/common/staging.h"

// Holding a finger down sprays banknotes, and dragging aims them. A man who has caught enough leaves his
// partner, and three such men win the level. It cannot be lost.
namespace MiniGames::MoneyGun {

class MoneyLevelController : public Behaviour {
public:
    enum class LevelState { Ready = 0, Start = 1, Gameplay = 2, Finish = 3, NextLevel = 4 };

    static inline Ref<MoneyLevelController> instance;

    Ref<ParticleSystem> gunParticle;
    // Starts switched off.
    Ref<Object> winParticle;
    Ref<Animator> playerAnim;
    // Has the solver switch that keeps her hands on the gun.
    Ref<Object> player;
    // The layouts, all switched off. They take turns from load to load.
    ObjectList levelList;
    // Camera 0 is for aiming, and camera 1 for the celebration.
    std::vector<Ref<VirtualCamera>> cams;

    LevelState State() const { return state; }
    void SetState(LevelState newState) { state = newState; }

    void StartMove();
    void FinishMove();
    // Throws if there is no such camera.
    void ChangeCamera(int camera);

private:
    void Awake() override;
    void Celebrate();
    void Complete();

    int totalLevel = 0;
    LevelState state = LevelState::Ready;
};

}  // namespace MiniGames::MoneyGun
