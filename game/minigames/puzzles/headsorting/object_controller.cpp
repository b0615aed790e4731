/*
 * Lets the player drag a head onto another place, and locks a shelf once four heads of one name
 * have their homes there. A press lifts the head, the end of the lift grips it, trigger callbacks
 * track the nearest place in `enteredObjects`, and the release swaps homes or flies back. Homes
 * change at once and the tweens catch up, so CheckShelf goes by homes and not by positions.
 */
#include "game/minigames/puzzles/headsorting/object_controller.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/puzzles/headsorting/level_controller.h"

namespace MiniGames::HeadSorting {
namespace {

// Replaces the head's name, which otherwise tells its kind. It lacks "Head", so OnTriggerStay
// passes over locked heads and none can be swapped away.
constexpr const char* kLockedName = "win";
constexpr float kMoveSeconds = 0.4f;
constexpr float kFaceSeconds = 0.7f;
constexpr float kFull = SkinnedMeshRenderer::kFullWeight;

bool IsPlayOn() {
    return LevelController::instance->levelState() == LevelController::LevelStates::Gameplay;
}

}  // namespace

std::vector<ObjectController*> ObjectController::AllIn(Scene& scene) {
    return scene.Root().FindAllInChildren<ObjectController>();
}

bool ObjectController::IsLocked() const {
    return GetObject().name == kLockedName;
}

void ObjectController::Start() {
    Occupant::Start();
    skin = GetObject().FindInChildren<SkinnedMeshRenderer>();
    eyes = {GetObject().Child(0), GetObject().Child(1)};
    StartRoutine(LookAround());
    StartRoutine(Blink());
}

void ObjectController::Settle() {
    Occupant::Settle();
    b->SetPosition(FirstPos());
}

// A head is wide enough to touch several places at once. The nearest counts, its own home included.
void ObjectController::OnTriggerStay(Collider& other) {
    Object& touched = other.GetObject();
    if (!isHeld || touched.name.find("Head") == std::string::npos) return;
    const auto distanceTo = [this](const Vec3& point) {
        // Depth is left out, since the held head is lifted towards the camera and its targets are
        // not.
        return glm::distance(Vec2(point), Vec2(GetObject().Position()));
    };
    const float distance = distanceTo(touched.Position());
    // With home 0.5 away and the candidate 0.4, a place at 0.3 takes over. One at 0.6 is farther
    // than home, and is forgotten if it was the candidate.
    if (distance >= distanceTo(FirstPos())) {
        OnTriggerExit(other);
    } else if (!enteredObjects || distance < distanceTo(enteredObjects->Position())) {
        enteredObjects = touched;
    }
}

void ObjectController::OnTriggerExit(Collider& other) {
    if (enteredObjects.Get() == &other.GetObject()) enteredObjects = nullptr;
}

bool ObjectController::CanBeMoved() const {
    return isClickable && ShellState() == GameState::GamePlay && IsPlayOn();
}

Vec3 ObjectController::WorldPointAt(Vec2 screenPoint) const {
    return Camera::Main()->ScreenToWorldPoint({screenPoint, mZCoord});
}

void ObjectController::OnPointerDown() {
    if (!CanBeMoved()) return;
    isHeld = true;
    pressedAt = Pointer::Position();
    // The head follows the finger only once the lift ends, as Grip measures its depth there. A
    // release within those 0.05 seconds clears `isHeld`, and Grip is skipped.
    TweenLocalMove(GetObject(), Axis::Z, -0.4f, 0.05f).Relative().Id(GetObject()).OnComplete(*this, [this] {
        if (isHeld) Grip();
    });
    Tweens::Kill(*id1);
    TweenBlendShape(*skin, kLiftedShape, kFull, kFaceSeconds).Id(*id0);
}

void ObjectController::Grip() {
    mZCoord = Camera::Main()->WorldToScreenPoint(GetObject().Position()).z;
    // Measured from the press and not from the finger's present place, so the head keeps its
    // distance: pressed at x 1.8 with the head at 2.0, it stands at 2.7 when the finger is at 2.5.
    mOffset = GetObject().Position() - WorldPointAt(pressedAt);
    check = true;
    // Catches up with the finger at once, wherever it went during the lift.
    FollowFinger();
}

void ObjectController::OnPointerDrag() {
    FollowFinger();
}

void ObjectController::FollowFinger() {
    if (check && CanBeMoved()) GetObject().SetPosition(WorldPointAt(Pointer::Position()) + mOffset);
}

void ObjectController::OnPointerUp() {
    if (!isHeld || !CanBeMoved()) return;
    wait.Stop();
    isHeld = check = false;
    // Must come before PlaceMe, which may lock the head: Lock stops the timer started here, and a
    // timer started later would make a locked head movable again.
    Rest();
    Tweens::Kill(*id0);
    TweenBlendShape(*skin, kLiftedShape, 0, kFaceSeconds).Id(*id1);
    if (enteredObjects) {
        PlaceMe(*enteredObjects, true);
    } else {
        b->SetPosition(FirstPos());
        PlaceMe(*b, false);
    }
    enteredObjects = nullptr;
}

// It cannot be picked up while it flies.
void ObjectController::Rest() {
    isClickable = false;
    // Without this, a head sent off at 0 and again at 0.3 seconds would be freed at 0.4, though it
    // flies until 0.7.
    isClick.Stop();
    isClick = After(kMoveSeconds, [this] { isClickable = true; });
}

void ObjectController::PlaceMe(Object& target, bool swap) {
    if (!swap) {
        TweenMove(GetObject(), target.Position(), kMoveSeconds).Id(GetObject());
        return;
    }
    auto& partner = target.Get<Occupant>();
    // Swapped first, so that FirstPos() gives both their new places below.
    SwapHomes(partner);
    b->SetPosition(FirstPos());
    TweenMove(GetObject(), FirstPos(), kMoveSeconds).Id(GetObject());
    // The partner steps forward for 0.2 seconds and then flies for 0.2, arriving together with the
    // dropped head.
    TweenLocalMove(target, Axis::Z, -0.3f, kMoveSeconds / 2).Id(GetObject());
    TweenMove(target, partner.FirstPos(), kMoveSeconds / 2).Delay(kMoveSeconds / 2).Id(GetObject());

    // An occupant need not be a head. If it is one, its new shelf may be complete too, so both
    // shelves are checked.
    if (auto* otherHead = target.Find<ObjectController>()) {
        otherHead->b->SetPosition(partner.FirstPos());
        otherHead->Rest();
        otherHead->CheckShelf();
    }
    CheckShelf();
}

void ObjectController::CheckShelf() {
    if (IsLocked()) return;
    std::vector<ObjectController*> alike = AllIn(GetScene());
    std::erase_if(alike, [this](const ObjectController* head) {
        return head->HomeShelf() != HomeShelf() || head->GetObject().name != GetObject().name;
    });
    // The list includes this head, so four means itself and three others.
    if (std::ssize(alike) < kHeadsOfAKind) return;

    for (ObjectController* head : alike) head->Lock();
    HomeShelf()->Child(0).FindInChildren<ParticleSystem>()->Play();
    LevelController::instance->CountLockedShelf();
}

void ObjectController::Lock() {
    Object& head = GetObject();
    isClick.Stop();
    isClickable = false;
    head.name = kLockedName;
    TweenScale(head, 0.15f, 0.3f).Relative().Ease(Ease::InSine).Id(head);
    TweenScale(head, -0.15f, 0.15f).Relative().Ease(Ease::OutSine).Delay(0.3f).Id(head);
    TweenBlendShape(*skin, kLockedShape, kFull, 1).Id(head);
}

// A turn takes 2 of the 3.5 seconds in a round, so it is over before the next one starts the other
// way.
Routine ObjectController::LookAround() {
    while (true) {
        co_await Seconds(1);
        const Vec3 turn{0, eyeCheck ? 20 : -20, 0};
        for (const Ref<Object>& eye : eyes) TweenLocalRotate(*eye, turn, 2).Id(GetObject());
        eyeCheck = !eyeCheck;
        co_await Seconds(2.5f);
    }
}

Routine ObjectController::Blink() {
    while (true) {
        co_await Seconds(1);
        TweenBlendShape(*skin, kBlinkShape, kFull, 0.5f).Id(GetObject());
        // Starts 0.05 seconds after the eyes have shut and ends at 1.05, well within the 2 seconds
        // waited below.
        TweenBlendShape(*skin, kBlinkShape, 0, 0.5f).Delay(0.55f).Id(GetObject());
        co_await Seconds(2);
    }
}

}  // namespace MiniGames::HeadSorting
