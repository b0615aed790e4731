#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/ik/hand_interactions.h"
#include "game/minigames/action/escalatorprank/rider.h"

namespace MiniGames::EscalatorPrank {

class HumanController;

// The parts of one of the characters that the player can be.
class PlayerVisiuals : public Behaviour {
public:
    Ref<FullBodyIk> bipedIK;
    Ref<Animator> animator;
    Ref<LookAtIk> lookAtIK;
    Ref<HandInteractions> interactionSystem;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<Object> head;
    Ref<Object> mouth;
    // Where the other's hands go in a kiss; the second pair is for the VIP.
    Ref<Object> touchTargetLeftHand;
    Ref<Object> touchTargetRightHand;
    Ref<Object> touchTargetLeftHand2;
    Ref<Object> touchTargetRightHand2;
};

// The player's character, who touches, flirts, and so decides the level.
class Player : public Rider {
public:
    enum class Char { Man = 0, Woman = 1 };

    static constexpr int flirtHash = AnimationHash("flirt");
    static constexpr int bananhHash = AnimationHash("banana");

    Char sellectedCharacter = Char::Man;
    Ref<HumanController> humanController;
    // One for each Char. Each carries a PlayerVisiuals somewhere in its tree.
    std::vector<Template> visuals;
    Ref<Object> turnRotation;
    Ref<Object> turnBackPos;

    // Set by Initilize.
    Ref<PlayerVisiuals> visual;
    Ref<Object> head;

    void Initilize();
    void StopLooking() { TweenLook(0).Id(GetObject()); }
    void Touch(Ref<InteractionObject> target);
    // The scene must call this once a touch has landed.
    void Turn() override;
    void TurnBack() { TurnLike(GetObject(), *turnBackPos, 0.5f).Delay(0.3f); }
    void PlayEmotionAnim() override {}

private:
    void Flirt();
    Routine Decide();

    // The weights of the face's blend shapes of these numbers.
    float key1 = 0;
    float key4 = 0;
    float key11 = 0;
};

}  // namespace MiniGames::EscalatorPrank
