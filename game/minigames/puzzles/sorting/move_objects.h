#pragma once

#include "engine/render/camera.h"
#include "game/minigames/puzzles/sorting/sort_area_collider.h"

namespace MiniGames::Sorting {

// Carries an item with the finger. It settles on the area of its own name, and goes back from anywhere else.
class MoveObjects : public MiniGameController {
public:
    static constexpr const char* kHolderName = "Sort Items";
    // The scale of an item that has been picked up.
    static constexpr float kItemScale = 0.5f;
    // How far an item moves while the finger crosses the screen.
    static constexpr float kDragReach = 60;

    Ref<Camera> sceneCamera;
    // Holds the items that are not sorted yet, each with a rigid body and a SortAreaCollider.
    Ref<Object> itemParent;

private:
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override;

    void PickUp();
    void Drop();
    void Settle(const Object& area);
    void LetGo();

    Ref<Object> selectedItem;
    Ref<SortAreaCollider> selectedSortArea;
    bool isDragging = false;
    // Whether the selected item is on its way into its area, and out of the finger's reach.
    bool isSettling = false;
    Vec3 firstPos{0};
};

}  // namespace MiniGames::Sorting
