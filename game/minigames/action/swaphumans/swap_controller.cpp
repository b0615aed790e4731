/*
 * Watches for a fast sideways drag and plays the front man's exit, to the left as rejected or to
 * the right as chosen. Each swipe closes `check`, counts itself in the level controller and starts
 * two timelines: one sends the man off and calls the next, the other reopens `check` after the
 * rest. The first must finish before the second, so that a new swipe never lands on a man who is
 * leaving.
 */
#include "game/minigames/action/swaphumans/swap_controller.h"

#include "engine/render/mesh_renderer.h"
#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/common/staging.h"
#include "game/shell/input/input_handler.h"

namespace MiniGames::SwapHumans {

namespace {

// In screen widths a frame.
constexpr float kSwipeSpeed = 0.04f;
// Must stay longer than either exit. Left takes 0.4 + 0.5 + 0.5 s and right 0.8 + 0.5 + 0.1 s, so
// both call the next man at 1.4 s.
constexpr float kRestSeconds = 2;
constexpr float kCameraKick = 4;

// Child 0 is the rig; of the outfits that follow it, one is switched on.
SkinnedMeshRenderer& MeshOf(const Object& man) {
    // Stops at the first outfit that is on. At least one must be, or the search runs past the last
    // child.
    int child = 1;
    while (!man.Child(child).IsActive()) ++child;
    return man.Child(child).Get<SkinnedMeshRenderer>();
}

void CallNextMan() {
    ManController::instance->MoveMan();
    ManController::instance->ChangeMoveMan();
}

}  // namespace

void SwapController::Update() {
    const bool isPlaying = LevelController::instance->levelState() == LevelController::LevelStates::Gameplay;
    // The last test matters after the final swipe: `check` reopens then too, but manChoose still
    // points to the man who has gone.
    if (isPlaying && check && isDrag && !ManController::instance->IsEveryoneSwiped()) OnDrag();
}

void SwapController::OnDrag() {
    const float across = inputHandler->DragDelta().x;
    // One frame's movement counts, not the whole drag: 0.05 of a screen in a frame swipes right,
    // while a slow drag of any length does nothing.
    if (across < -kSwipeSpeed) SwipeLeft();
    if (across > kSwipeSpeed) SwipeRight();
}

void SwapController::SwipeLeft() {
    CountSwipe(VibrationType::Heavy, kRejectedFace);
    TurnCamera(-kCameraKick);
    // The turn is bound to the current man as the sequence is built, and the callback keeps its
    // own reference to him.
    Sequence(*this)
        .AppendInterval(0.4f)
        .Append(TurnMan(-90))
        .AppendCallback([man = manChoose] { man->SetTrigger("Dive"); })
        .AppendInterval(0.5f)
        .AppendCallback(CallNextMan)
        .Id(GetObject());
    // The camera starts back as swipes reopen, so a quick next swipe can kick it during the
    // return.
    Sequence(*this)
        .AppendInterval(kRestSeconds)
        .AppendCallback([this] { check = true; })
        .Append(TurnCamera(kCameraKick))
        .Id(GetObject());
}

void SwapController::SwipeRight() {
    CountSwipe(VibrationType::Medium, kChosenFace);
    TurnCamera(kCameraKick);
    TurnCamera(-kCameraKick).Delay(0.9f);
    manChoose->SetTrigger("Walkk");
    Sequence(*this)
        .AppendInterval(0.8f)
        .Append(TurnMan(90))
        .AppendInterval(0.1f)
        .AppendCallback(CallNextMan)
        .Id(GetObject());
    Sequence(*this).AppendInterval(kRestSeconds).AppendCallback([this] { check = true; }).Id(GetObject());
}

void SwapController::CountSwipe(VibrationType vibration, int face) {
    Vibrate(vibration);
    // Closed at once, or the next frame of the same drag would swipe again.
    check = false;
    // From here until CallNextMan, isWin is already one ahead of manChoose.
    ++LevelController::instance->isWin;
    TweenBlendShape(MeshOf(manChoose->GetObject()), face, 100, 0.5f).Id(GetObject());
}

Tween SwapController::TurnMan(float yaw) {
    return TweenLocalRotate(manChoose->GetObject(), {0, yaw, 0}, 0.5f);
}

// Turns step by step, so that a kick which overlaps the last one's return leaves the camera straight.
Tween SwapController::TurnCamera(float degrees) {
    return TweenFromTo(*this, 0, degrees, 0.2f, [this, turned = 0.0f](float now) mutable {
        // Applies only the change since the last step: values of 1, 3 and 4 turn it by 1, 2 and 1
        // degrees. Each tween keeps its own `turned`.
        camera->SetLocalRotation(AngleAxis(now - turned, kUp) * camera->LocalRotation());
        turned = now;
    });
}

}  // namespace MiniGames::SwapHumans
