#pragma once

#include "engine/ik/full_body_ik.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/pranks/blindlick/toungue.h"

namespace MiniGames::BlindLick {

// One character, who can take any of the three roles. Outfits and props start switched off.
class Visuals : public Behaviour {
public:
    // The face's blend shapes, which are whole at a weight of one.
    static constexpr int kAngryShape = 2;
    static constexpr int kMouthShape = 3;
    static constexpr int kSurpriseShape = 5;

    Ref<Animator> animator;
    // Matched by index.
    ObjectList clouth;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    Ref<FullBodyIk> fullBodyBipedIK;
    Ref<LimbIk> bipedIK;
    Ref<LookAtIk> lookAtIK;
    Ref<Object> kissMouth;
    Ref<Object> kissRight;
    Ref<Object> kissLeft;

    // The player's disguise and marker.
    Ref<Object> glass;
    Ref<Object> blindStick;
    Ref<Object> youText;
    Ref<Toungue> toungue;

    // What the right hand holds, that hand's target, and the target's place when he stands.
    Ref<Object> holdItemPlayer;
    Ref<Object> rightHandPoser;
    Ref<Object> standUpIkPos;
    Ref<ParticleSystem> hearts;
    // The eyes follow `lookPos`, which moves between the other three.
    Ref<Object> lookPos;
    Ref<Object> lookPosWoman;
    Ref<Object> lookPosBook;
    Ref<Object> lookPosLick;

    // The enemy's book, and her warnings.
    Ref<Object> leftHoldItem;
    Ref<Object> lookArea;
    Ref<Image> dangerAreaImg;
    Ref<ParticleSystem> dangerFx;

    void OpenClouth(int clouthIndex, bool isPlayer, bool isEnemy);
    void PlayIdle(int index) { animator->SetInteger("Idle", index); }
    void OpenLookArea() { lookArea->SetActive(true); }
    void StopHeartFx() { hearts->Stop(); }
    void StopDangerFx() { dangerFx->Stop(); }

    // Both take half a second and carry the id of this object.
    Tween TweenLookAt(float weight);
    Tween TweenHand(Side side, float weight);

    void CloseLookAtIk() { TweenLookAt(0); }
    void ManCloseLookAtIk() { lookAtIK->positionWeight = 0; }
    void ManLook();
    void ManStopLook();
    void ManLookLickIceCream();
    void PlayerLookAtTarget();
    void PlayerStopLookAtTarget();
    void PlayerLickSpineIkOpen();
    void PlayerOpenMouthBlendShape();
    void PlayerCloseMouthBlendShape();
    void EnemyStopHoldBook() { TweenHand(Side::Left, 0); }
    void CloseBook();
    void TargetStopHoldIceCream();
    void TargetStandUpIceCreamPos();

    void ManGetUp() { animator->SetTrigger("getUp"); }
    void TargetSit() { animator->SetTrigger("sit"); }
    void PlayWalkAnim() { LeaveIdle("walk"); }
    void PlayWinButtonStandup() { LeaveIdle("standuplose"); }
    void PlayVipButtonStandup() { LeaveIdle("vipStandUp"); }
    void PlayWinButtonAngry();
    void PlayCauthLoseYellAnim();
    void PlayCauthLoseReactAnim();

    void Move(const Vec3& position, float time);
    void KissMove(const Object& anchor, float time);
    // Gets down in `time`, puts the disguise back on, and walks off.
    void LoseButtonWalkMove(const Object& getDownPos, const Object& walkPos, float time);

    // The mesh of the outfit that is worn.
    Ref<SkinnedMeshRenderer> SkinnedMeshRenderer_() const { return wornMesh; }
    Ref<Animator> Animator_() const { return animator; }
    Ref<ParticleSystem> Hearts_() const { return hearts; }
    Ref<Object> LookArea_() const { return lookArea; }
    Ref<Image> DangerAreaImg_() const { return dangerAreaImg; }
    Ref<Toungue> Toungue_() const { return toungue; }
    Ref<FullBodyIk> FullBodyBipedIK_() const { return fullBodyBipedIK; }
    Ref<ParticleSystem> DancerFx_() const { return dangerFx; }
    Ref<LimbIk> BipedIK_() const { return bipedIK; }
    Ref<LookAtIk> LookAtIK_() const { return lookAtIK; }
    Ref<Object> KissMouth_() const { return kissMouth; }
    Ref<Object> KissRight_() const { return kissRight; }
    Ref<Object> KissLeft_() const { return kissLeft; }

private:
    void LeaveIdle(AnimationId trigger);
    Tween TweenFace(int shape, float weight);

    Ref<SkinnedMeshRenderer> wornMesh;
};

}  // namespace MiniGames::BlindLick
