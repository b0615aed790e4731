#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/pranks/dokelette/level_controller.h"

namespace MiniGames::Dokelette {

// The man's face, and the acting of both endings.
class AnimatorController : public Behaviour {
public:
    static constexpr int kCharmedShape = 2;
    static constexpr int kFrightenedShape = 6;

    Ref<Animator> player;
    Ref<Animator> man;
    Ref<Animator> woman;
    // Taken from the spawner when the level starts.
    Ref<SkinnedMeshRenderer> manMeshface;
    // A toy, which starts switched off.
    Ref<Object> gun;
    // Where the man and the player stand to kiss.
    ObjectList poses;
    std::vector<Ref<LookAtIk>> lookAtIKs;
    // Starts disabled.
    Ref<KissingRig> kissingRig;
    Ref<ParticleSystem> cry;

private:
    void Start() override;
    void OnLevelStateChanged(LevelStates state);

    void TweenFace(int shape, float weight);
    void PlayWinEnding();
    void Kiss();
    Routine PlayFailEnding();
};

}  // namespace MiniGames::Dokelette
