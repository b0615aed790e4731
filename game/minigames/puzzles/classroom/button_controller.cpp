/*
 * Carries out the player's choices in two stages, the answer to the note and the moment after
 * class. A choice puts its group of buttons away, plays its tweens, and either leads on or starts
 * one of the level's ending routines. The VIP choices take a detour: they store what they were
 * handed and ask for a video, and IsWatched then picks them up again.
 */
#include "game/minigames/puzzles/classroom/button_controller.h"

#include "engine/ui/ui_tweens.h"
#include "framework/core/pelko_framework.h"
#include "game/minigames/puzzles/classroom/gameplay_controller.h"
#include "game/minigames/puzzles/classroom/level_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::ClassRoom {
namespace {

using framework::PelkoFramework;

constexpr Vec3 kPush{0, 0, 0.15f};
// Beyond a full weight, so that the lips meet early in the blend.
constexpr float kKissWeight = 2;

// The buttons are disabled at once because they stay visible for the half second of shrinking and
// could otherwise be pressed again.
void Hide(const ObjectList& buttons) {
    for (const auto& button : buttons) {
        button->Get<Button>().SetEnabled(false);
        TweenScale(*button, 0, 0.5f);
    }
}

}  // namespace

// The drawn texts are kept so that the note later carries the same words as the button that was
// pressed.
void ButtonController::Start() {
    textLose = Extensions::GetRandom(textSamplesLose);
    textWin = Extensions::GetRandom(textSamplesWin);
    textesForSelectButtons.at(0)->text = textWin;
    textesForSelectButtons.at(1)->text = textLose;
    GameManager::instance().isWatched.Add(*this, &ButtonController::IsWatched);
}

void ButtonController::Win(Text& label) {
    Vibrate(VibrationType::SuSuccess);
    Hide(button1);
    TweenFade(label, 0, 0.5f).OnComplete(*this, [this] { OfferReplies(); });
}

// The loop skips the last button, the VIP reply, which grows only while a rewarded video is
// available. The list must hold three buttons for index 2 to be that last one.
void ButtonController::OfferReplies() {
    for (const auto& button : chooseWriteButtons) {
        if (button != chooseWriteButtons.back()) TweenScale(*button, 1, 0.5f).Ease(Ease::OutBack);
    }
    if (PelkoFramework::HasRewardedVideo()) TweenScale(*chooseWriteButtons.at(2), 1, 0.5f);
}

void ButtonController::Fail(Object& handTarget) {
    Vibrate(VibrationType::Failture);
    // The report comes 2 s after this call, which leaves time for the push of 0.9 s and the
    // girlfriend's turn of 1 s.
    Lose();
    Hide(button1);
    TurnGirlfriend();
    TweenMove(handTarget, kPush, 0.9f).Relative().Ease(Ease::InSine);
}

void ButtonController::WinChooseWrite(Text& label) {
    Vibrate(VibrationType::SuSuccess);
    WriteReply(label, textWin, /*leadsOn=*/true);
}

void ButtonController::LoseChooseWrite(Text& label) {
    Vibrate(VibrationType::Failture);
    WriteReply(label, textLose, /*leadsOn=*/false);
    Lose();
}

void ButtonController::Vip(Text& label) {
    label.text = "I cheat on you";
    // IsWatched receives nothing but a flag, so the label has to be remembered here. WriteReply
    // replaces its words later.
    textt = label;
    AskForVideo(PendingVip::Reply);
}

// The note is pushed over only when the words have faded in. A rude reply is passed as well but
// does not change the scene: its 0.5 s of fading and 1 s of pushing fit into the 2 s before the
// loss is reported.
void ButtonController::WriteReply(Text& label, const std::string& reply, bool leadsOn) {
    Hide(chooseWriteButtons);
    label.text = reply;
    TweenFade(label, 1, 0.5f).OnComplete(*this, [this, leadsOn] { PassReply(leadsOn); });
}

void ButtonController::PassReply(bool leadsOn) {
    TweenMove(*handposs, kPush, 1).Relative();
    if (leadsOn) StartRoutine(ChangeScene());
    TurnGirlfriend();
}

Routine ButtonController::ChangeScene() {
    co_await NextFrame();
    co_await GameplayController::instance->SceneGo();
}

void ButtonController::TurnGirlfriend() {
    TweenFromTo(*this, 0, 1, 1, [this](float weight) { girlfri->positionWeight = weight; }).Id(GetObject());
}

void ButtonController::LastWin(KissingRig& rig) {
    Vibrate(VibrationType::SuSuccess);
    Kiss(rig, LastChoice::Kiss);
}

void ButtonController::LastWinVip(KissingRig& rig) {
    kisss = rig;
    AskForVideo(PendingVip::Kiss);
}

void ButtonController::LastLose(Animator& refuser) {
    Vibrate(VibrationType::Failture);
    Conclude(LastChoice::Refusal);
    refuser.SetTrigger("Hit");
    After(0.1f, [this] { Lose(); });
}

// The kiss fits into the 3 s of WaitForEnd: she steps over in the first second, the rig blends in
// during the next, and one second remains. The rig is enabled only on her arrival, so it does not
// pull at her on the way.
void ButtonController::Kiss(KissingRig& rig, LastChoice choice) {
    Conclude(choice);
    TweenMove(*womans.at(0), womans.at(1)->Position(), 1).OnComplete(rig, [this, &rig] {
        rig.SetEnabled(true);
        TweenFromTo(rig, 0, kKissWeight, 1, [&rig](float weight) { rig.weight = weight; }).Id(GetObject());
    });
    StartRoutine(LevelController::instance->WaitForEnd());
    heart->Play();
    TweenScale(*ballon, 0, 0.5f);
}

void ButtonController::Conclude(LastChoice choice) {
    outcome = choice;
    for (const auto& button : button2) button->SetActive(false);
}

void ButtonController::Lose() {
    StartRoutine(LevelController::instance->WaitForLose());
}

void ButtonController::AskForVideo(PendingVip choice) {
    // Set before the video is requested, since IsWatched reads it to know which choice to resume.
    // If no video is available, the choice is granted straight away.
    check = choice;
    Vibrate(VibrationType::SuSuccess);
    if (PelkoFramework::HasRewardedVideo()) {
        GameManager::instance().ShowRewarded(isCompleted);
    } else {
        IsWatched(true);
    }
}

void ButtonController::IsWatched(bool watched) {
    // The buttons are still up at this point, because only WriteReply and Kiss put them away, so
    // the player can choose again.
    if (!watched) return;
    if (check == PendingVip::Reply) {
        Time::SetScale(1);
        WriteReply(*textt, " I cheat on you!", /*leadsOn=*/true);
    } else if (check == PendingVip::Kiss) {
        Kiss(*kisss, LastChoice::VipKiss);
    }
}

}  // namespace MiniGames::ClassRoom
