/*
 * Lets the finger lift an item, drag it across the x-z plane and drop it. Drop compares the item's
 * name with that of the area held by its SortAreaCollider, and either settles the item there or
 * sends it back to firstPos. Both ways end in LetGo, which hands the item back to physics and
 * allows the next pick.
 */
#include "game/minigames/puzzles/sorting/move_objects.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pointer.h"

namespace MiniGames::Sorting {
namespace {

// Kinematic while held, so that forces do not work against the drag and the tweens.
void SetFalling(Object& item, bool falls) {
    auto& body = item.Get<Rigidbody>();
    body.useGravity = falls;
    body.isKinematic = !falls;
}

void Resize(Object& item) {
    TweenScale(item, MoveObjects::kItemScale, 0.5f);
}

}  // namespace

void MoveObjects::OnTouchDown() {
    Log::Info("touched");
    isDragging = true;
}

void MoveObjects::OnTouchUp() {
    isDragging = false;
    Log::Info("touch end");
}

void MoveObjects::Update() {
    if (Pointer::WentDown() && !selectedItem) PickUp();
    if (!selectedItem || isSettling) return;
    if (Pointer::IsHeld() && isDragging) OnDrag();
    if (Pointer::WentUp()) Drop();
}

void MoveObjects::PickUp() {
    const std::optional<RayHit> hit = Physics::Raycast(sceneCamera->ScreenPointToRay(Pointer::Position()));
    const Object* holder = hit ? hit->object->Parent() : nullptr;
    // An item that is caught on its way back would take that spot for its place.
    if (!holder || holder->name != kHolderName || Tweens::IsTargetRunning(*hit->object)) return;

    selectedItem = hit->object;
    firstPos = selectedItem->Position();
    TweenMove(*selectedItem, Axis::Y, 1, 0.5f).Relative();
    Resize(*selectedItem);
    SetFalling(*selectedItem, false);
    Log::Info("f3");
    selectedSortArea = selectedItem->Get<SortAreaCollider>();
}

void MoveObjects::OnDrag() {
    // A drag over a tenth of the screen moves the item 6 units; the vertical part goes to z, not
    // to y.
    const Vec2 step = kDragReach * inputHandler->DragDelta();
    selectedItem->SetPosition(selectedItem->Position() + Vec3(step.x, 0, step.y));
}

void MoveObjects::Drop() {
    Object& item = *selectedItem;
    // Ends the lift and the resizing, which may still be running and would fight the flight that
    // follows. Resize then starts afresh.
    Tweens::KillTarget(item);
    Resize(item);
    if (const Object* area = selectedSortArea->sortArea.Get()) {
        Log::Info("sort area name: {}", area->name);
        Log::Info("selected item name: {}", item.name);
        if (area->name == item.name) return Settle(*area);
    }
    TweenMove(item, firstPos, 0.4f);
    LetGo();
}

void MoveObjects::Settle(const Object& area) {
    Object& item = *selectedItem;
    isSettling = true;
    const Vec3 angles = item.EulerAngles();
    TweenRotate(item, {angles.x, 90, angles.z}, 0.3f);
    TweenMove(item, area.Position(), 0.5f).OnComplete(*this, [this] {
        Log::Info("f");
        // The item has changed parents by now, so zero means that it was the last.
        if (itemParent->ChildCount() == 0) Resize(*selectedItem);
        LetGo();
    });
    item.SetParent(*item.Parent()->Parent());
}

void MoveObjects::LetGo() {
    SetFalling(*selectedItem, true);
    // Cleared so that the next drop of this item does not go by an old area.
    selectedSortArea->sortArea = nullptr;
    selectedItem = nullptr;
    isSettling = false;
}

}  // namespace MiniGames::Sorting
