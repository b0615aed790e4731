#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::ClassRoom {

enum class LastChoice { None, Kiss, VipKiss, Refusal };

// What the level's buttons do. The scene binds each to one of the public operations.
class ButtonController : public Behaviour {
public:
    // The captions of the pleasant and of the rude reply, and the texts from which those are drawn.
    std::vector<Ref<Text>> textesForSelectButtons;
    std::vector<std::string> textSamplesWin;
    std::vector<std::string> textSamplesLose;
    // The two that were drawn when the level started.
    std::string textWin;
    std::string textLose;

    // To answer or not; the pleasant, the rude and the VIP reply; the choices after class.
    ObjectList button1;
    ObjectList chooseWriteButtons;
    ObjectList button2;

    // The neighbour after class, and then the place to which she steps for the kiss.
    ObjectList womans;
    Ref<ParticleSystem> heart;
    Ref<Object> ballon;
    // The target of the hand that pushes the reply over, along the world's z.
    Ref<Object> handposs;
    Ref<LookAtIk> girlfri;

    // Answers the note, whose words are on that label.
    void Win(Text& label);
    // Pushes the note away unanswered.
    void Fail(Object& handTarget);

    // These write a reply on the label.
    void WinChooseWrite(Text& label);
    void LoseChooseWrite(Text& label);
    void Vip(Text& label);

    void LastWin(KissingRig& rig);
    void LastWinVip(KissingRig& rig);
    void LastLose(Animator& refuser);

    void IsWatched(bool watched);

    // What the player has done after class.
    LastChoice Outcome() const { return outcome; }

private:
    enum class PendingVip { None = 0, Reply = 1, Kiss = 2 };

    void Start() override;

    void OfferReplies();
    void WriteReply(Text& label, const std::string& reply, bool leadsOn);
    void PassReply(bool leadsOn);
    Routine ChangeScene();
    void TurnGirlfriend();
    void AskForVideo(PendingVip choice);
    void Kiss(KissingRig& rig, LastChoice choice);
    void Conclude(LastChoice choice);
    void Lose();

    // The VIP choice that waits for its video, and what it was handed.
    PendingVip check = PendingVip::None;
    Ref<Text> textt;
    Ref<KissingRig> kisss;
    bool isCompleted = false;
    LastChoice outcome = LastChoice::None;
};

}  // namespace MiniGames::ClassRoom
