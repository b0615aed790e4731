#pragma once

#include "game/minigames/action/escalatorprank/rider.h"

namespace MiniGames::EscalatorPrank {

class HumanController;

// The single man.
class Target : public Rider {
public:
    Ref<HumanController> humanController;
    Ref<Object> targetImg;
    Ref<KissingRig> kissingRig;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    // He turns at `turnPos`, and from there `targetObj` jumps to `jumEndPos` for the kiss.
    Ref<Object> turnPos;
    Ref<Object> targetObj;
    Ref<Object> jumEndPos;

    // As the right person, and as the wrong one.
    void Initilize() { targetImg->SetActive(true); }
    void NotTarget() { animator->SetBool("target", false); }

    void InGame() {}
    void Turn() override;
    void PlayEmotionAnim() override { PlaySuprised(); }
    void ReleaseLeftHand() { ReleaseHand(Side::Left, 0.3f); }

    // When the couple's man is won, when he himself is touched by mistake, and when he is touched rightly.
    void Suprize();
    void PlaySmile();
    void PlaySuprised();

private:
    Tween TweenKey(int shape, float& weight, float end);
    Sequence Astonishment();
    void AppendGape(const Sequence& face, float weight);
    void SmileAndReact(const Sequence& face);
    Routine React();
    Routine JumpIntoKiss();

    // The weights of the face's blend shapes of these numbers.
    float key0 = 0;
    float key2 = 0;
    float key3 = 0;
    float key4 = 0;
    float key10 = 0;
    float key11 = 0;
    float kiss = 0;
};

}  // namespace MiniGames::EscalatorPrank
