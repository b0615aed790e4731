#pragma once

#include <array>
#include <vector>

#include "game/minigames/common/staging.h"
#include "game/minigames/puzzles/headsorting/occupant.h"

namespace MiniGames::HeadSorting {

// A head. Its first two children are its eyes, and its name, which contains "Head", tells its kind.
class ObjectController : public Occupant, public PointerListener {
public:
    // The blend shapes of its skinned mesh.
    static constexpr int kLockedShape = 0;
    static constexpr int kLiftedShape = 3;
    static constexpr int kBlinkShape = 5;

    // The heads that are in play.
    static std::vector<ObjectController*> AllIn(Scene& scene);

    bool IsClickable() const { return isClickable; }
    bool IsHeld() const { return isHeld; }
    bool IsLocked() const;

    // Flies to the target. To be swapped with, that must be an Occupant, which gets this head's home.
    void PlaceMe(Object& target, bool swap);
    // Locks its home shelf if four of its kind live there.
    void CheckShelf();

    // Marks its home.
    Ref<Object> b;
    // The head or free slot that it would swap with if it were dropped now.
    Ref<Object> enteredObjects;
    // The ids of the tweens that put on and take off the lifted face.
    Ref<Object> id0;
    Ref<Object> id1;

private:
    void Start() override;
    void Settle() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    bool CanBeMoved() const;
    Vec3 WorldPointAt(Vec2 screenPoint) const;
    void Grip();
    // Once gripped, the head stays where the finger holds it.
    void FollowFinger();
    void Rest();
    void Lock();
    Routine LookAround();
    Routine Blink();

    Ref<SkinnedMeshRenderer> skin;
    std::array<Ref<Object>, 2> eyes;
    // Which way the eyes turn next.
    bool eyeCheck = true;

    bool isClickable = true;
    // The end of its rest after a move.
    RoutineHandle isClick;
    bool isHeld = false;
    // Whether it has been lifted clear of the shelf, and follows the finger.
    bool check = false;
    // Where the finger went down. The finger may move on while the head is being lifted.
    Vec2 pressedAt{0};
    Vec3 mOffset{0};
    float mZCoord = 0;
};

}  // namespace MiniGames::HeadSorting
