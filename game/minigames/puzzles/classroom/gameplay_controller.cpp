/*
 * Plays the acted passages between the choices as waits and tweens, where the end of one tween
 * often starts the next step. StartGame and WaitForTake run side by side from the first touch: one
 * turns the heads and lifts the player's hand, the other lets the neighbour slide the note and
 * ends by offering the answers. SceneGo follows a reply that leads on, and swaps the two parts of
 * the scene behind a flash.
 */
#include "game/minigames/puzzles/classroom/gameplay_controller.h"

#include "framework/core/pelko_framework.h"
#include "game/minigames/puzzles/classroom/level_controller.h"

namespace MiniGames::ClassRoom {
namespace {

constexpr int kPassingCamera = 0;
constexpr int kAnsweringCamera = 2;
// Beyond a full weight, so that the heads are round in the first half of the blend.
constexpr float kLookWeight = 1.8f;

Tween FadeFlash(MeshRenderer& flash, float alpha, float seconds) {
    const auto get = [&flash] { return flash.material.color.a; };
    const auto set = [&flash](float value) { flash.material.color.a = value; };
    return TweenValue(flash, get, set, alpha, seconds);
}

void ShowButton(Object& button) {
    TweenScale(button, 1, 0.5f).Delay(1.1f);
}

}  // namespace

Routine GameplayController::StartGame() {
    cameraController->ChangeCamera(kPassingCamera);
    co_await Seconds(0.5f);
    TweenScale(*text, kCaptionScale, 1).Ease(Ease::OutBack);

    const auto look = [this](float weight) {
        lookAts.at(0)->positionWeight = lookAts.at(1)->positionWeight = weight;
    };
    const auto reach = [this](float weight) { bipedIKs.at(0)->rightHand.SetWeights(weight); };
    TweenFromTo(*this, 0, kLookWeight, 0.8f, look).Ease(Ease::OutSine).Id(GetObject());
    // Counted from the touch, this reach runs from 0.8 to 1.6 s, so it overlaps the neighbour's,
    // which TakeNote starts at 1.1 s.
    TweenFromTo(*this, 0, 1, 0.8f, reach).Ease(Ease::OutSine).Delay(0.3f).Id(GetObject());
}

Routine GameplayController::WaitForTake() {
    co_await Seconds(1.1f);
    TakeNote();
}

void GameplayController::TakeNote() {
    LevelController::instance->SetLevelState(LevelController::LevelStates::WaitForNext);
    TweenFromTo(*this, 0, 1, 0.5f, [this](float weight) { bipedIKs.at(1)->leftHand.SetWeights(weight); })
        .Id(GetObject())
        .OnComplete(*this, [this] { SlideNote(); });
    TweenFromTo(*this, 1, 0, 0.8f, [this](float weight) { lookAts.at(0)->positionWeight = weight; })
        .Delay(1.1f)
        .Id(GetObject())
        .OnComplete(*this, [this] { OfferAnswers(); });
}

// Hand and note share one delay and duration so that they travel together. The note's target is a
// local pose, so it fits only while both entries of `notes` have the same parent space.
void GameplayController::SlideNote() {
    constexpr float kDelay = 0.3f;
    TweenMove(*womanHandPoses.at(0), womanHandPoses.at(1)->Position(), 1).Delay(kDelay);
    TweenRotate(*womanHandPoses[0], womanHandPoses[1]->EulerAngles(), 1).Delay(kDelay);
    TweenLocalMove(*notes.at(0), notes.at(1)->LocalPosition(), 1).Delay(kDelay);
    TweenLocalRotate(*notes[0], notes[1]->LocalEulerAngles(), 1).Delay(kDelay);
}

void GameplayController::OfferAnswers() {
    // After a slow frame the note may still be sliding, towards a place in its old parent's space.
    Tweens::KillTarget(*notes.at(0));
    notes[0]->SetParent(*playerHand);
    LevelController::instance->SetLevelState(LevelController::LevelStates::WaitForNext);
    cameraController->ChangeCamera(kAnsweringCamera);
    for (const auto& button : buttons) ShowButton(*button);
}

// The wait outlasts the 1 s push of the reply. This routine ends as soon as the flash starts to
// fade in; the rest hangs on that tween's completion.
Routine GameplayController::SceneGo() {
    co_await Seconds(1.5f);
    FadeFlash(*effect, 1, 0.35f).OnComplete(*this, [this] { ShowSecondPart(); });
}

// Runs when the first flash has reached full alpha, so the exchange of the parts happens behind
// it.
void GameplayController::ShowSecondPart() {
    firstPart->SetActive(false);
    secondPart->SetActive(true);
    effect->GetObject().SetActive(false);
    effect2->GetObject().SetActive(true);
    FadeFlash(*effect2, 0, 0.2f).Delay(0.1f);
    // The door waits for this second tween, which ends 0.6 s after the exchange.
    FadeFlash(*effect2, 0, 0.2f).Delay(0.4f).OnComplete(*this, [this] { OpenDoor(); });
}

void GameplayController::OpenDoor() {
    TweenLocalRotate(*door, {0, 90, 0}, 0.5f);
    for (const auto& button : buttons2) {
        if (button != buttons2.back() || framework::PelkoFramework::HasRewardedVideo()) ShowButton(*button);
    }
}

}  // namespace MiniGames::ClassRoom
