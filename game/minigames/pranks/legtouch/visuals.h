#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/hand_interactions.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/minigames/common/look_state.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::LegTouch {

// One of the three people at the table. A scene fills only the fields of that person's own role.
class Visuals : public Behaviour {
public:
    static constexpr int angryHash = AnimationHash("angry");
    static constexpr int disbelifHash = AnimationHash("lose");
    static constexpr int cryfHash = AnimationHash("cry");
    static constexpr int exitHash = AnimationHash("exit");
    static constexpr int winHash = AnimationHash("win");

    bool isWife = false;
    ObjectList cloths;
    Ref<Animator> animator;
    Ref<LookAtIk> lookAtIK;
    Ref<FullBodyIk> fullBodyBipedIK;
    Ref<LimbIk> bipedIK;

    // The player: her right foot's target, and the two ends of its stroke.
    Ref<Object> legTarget;
    Ref<Object> legTargetUpPos;
    Ref<Object> legTargetDownPos;

    // The way that each of the two winners turns, and the place to which each then goes.
    Ref<Object> playrturnPos1;
    Ref<Object> playrturnPos2;
    Ref<Object> manTurnPos1;
    Ref<Object> manTurnPos2;

    // The wife: her fork falls from below `parent` to `forkPos`, and her left hand fetches it.
    Ref<Object> fork;
    Ref<Object> forkPos;
    Ref<Object> parent;
    Ref<HandInteractions> interactionSystem;
    Ref<InteractionObject> interactionObject;
    Ref<ParticleSystem> danger;
    Ref<ParticleSystem> angry;
    Ref<Object> ballon;
    // Turns red a second before she looks.
    Ref<Image> dangerlevel;
    Color redc;
    Color greenc;
    // Turning while her spine bends down, and watching until it straightens.
    LookState look;

    bool isLooking() const { return look.IsWatching(); }

    // Puts on one of `cloths`; the wife keeps her own.
    void Initilize();
    void CloseLookAt();

    Routine LookDown();
    void GrabFork();
    void CancelLookDown();

    void LegGo();
    void LegUpDown();
    void CancelLeg();

    Routine PlayerTurn() { return Turn(playrturnPos1); }
    Routine ManTurn() { return Turn(manTurnPos1); }
    Routine PlayerWinGo() { return WinGo(playrturnPos2); }
    Routine ManWinGo() { return WinGo(manTurnPos2); }
    Routine PlayWin() { return LeaveTable(winHash); }
    Routine PlayLose() { return LeaveTable(disbelifHash); }
    Routine PlayCry() { return LeaveTable(cryfHash); }
    Routine PlayAngry();

private:
    void OnDisable() override;

    Tween TweenLook(float weight);
    Tween TweenSpine(float weight);
    Tween TweenLeg(float weight);
    Routine Turn(Ref<Object> heading);
    Routine WinGo(Ref<Object> place);
    Routine LeaveTable(int trigger);

    float blendSpine = 0;
    float blendlook = 0;
    float blendLeg = 0;
};

}  // namespace MiniGames::LegTouch
