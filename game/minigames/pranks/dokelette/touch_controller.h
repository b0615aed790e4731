#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/minigames/pranks/dokelette/level_controller.h"

namespace MiniGames::Dokelette {

// The flirt, the bar that it fills, and being caught at it.
class TouchController : public Behaviour {
public:
    static constexpr double kWinningFill = 0.73;
    static constexpr float kOpenBalloonScale = 0.057847437f;

    Ref<Image> progreesBar;
    // The fill for a second of flirting.
    float howMuch = 0;

    Ref<ParticleSystem> kissFx;
    Ref<ParticleSystem> blowKissFx;
    Ref<ParticleSystem> heart;
    Ref<ParticleSystem> angry;
    Ref<Animator> playerAnimator;
    // Serves only as the target under which the tweens of the gazes are killed together.
    Ref<SkinnedMeshRenderer> shirtWomen;
    // The man's eyes follow `manTarget`, which moves between the other two.
    Ref<Object> manTarget;
    Ref<Object> otherWomanTarget;
    Ref<Object> playerHead;
    Ref<Object> lookArea;
    Ref<Object> phone;

    Ref<FullBodyIk> player;
    Ref<LookAtIk> lookatPlayerIk;
    // His right hand holds her left.
    Ref<FullBodyIk> manIk;
    Ref<FullBodyIk> womanIk;
    Ref<LimbIk> womanBiped;

    // The player's lines. The balloon starts at scale zero.
    std::vector<std::string> texttes;
    Ref<Object> baloon;
    Ref<Text> baloonText;

    void CheckForWin();

private:
    void Start() override;
    void OnLevelStateChanged(LevelStates state);

    void OnFirstPress();
    void OnPress();
    void OnRelease();
    void OnHeld();
    void OnWin();
    void OnFail();

    void OpenFlirt();
    void CloseFlirt();
    void TurnManTo(const Object& place);
    void FreePlayer();
    void LetGoOfHands();
    void ShowBalloon(float delay);

    bool isTouch = false;
    // Whether this press has lasted long enough to count, and to be caught.
    bool check = false;
    RoutineHandle checkCor;
};

}  // namespace MiniGames::Dokelette
