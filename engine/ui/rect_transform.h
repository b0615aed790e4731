#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/box.h"

namespace engine {

// Points of a rectangle, as shares of its width and height.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Where a rectangle lies in its parent, in canvas units with y up:
// `{.anchor = anchor::kTop, .at = {0, -130}, .size = {300, 40}}`.
struct Placement {
    Vec2 anchor = anchor::kCentre;
    // From the anchor to the pivot.
    Vec2 at;
    Vec2 size;
    // The point of the rectangle that sits at the object's position, and about which it scales and turns.
    Vec2 pivot = anchor::kCentre;
    // The share of the parent's size that is added to `size`.
    Vec2 stretch;
};

// Covers the parent but for a margin on each side.
inline Placement Stretched(float marginX = 0, float marginY = 0) {
    return {.size = {-2 * marginX, -2 * marginY}, .stretch = {1, 1}};
}

// Gives an interface object a rectangle. The object's local pose stays the truth, so ordinary tweens
// move, scale and turn it; when the parent's rectangle changes, the object moves along with its anchor.
class RectTransform : public Behaviour {
public:
    void Place(const Placement& placement);

    // The corners of the part of the parent that this rectangle hangs on; equal corners make a point.
    // Changing them keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);

    // The rectangle in the object's own space.
    Box Bounds() const;

    // Moves the object by as much as its anchor has moved. The layout calls it every frame.
    void FollowAnchor();

private:
    const RectTransform* ParentRect() const;
    Vec2 StretchedSize() const;
    Vec2 AnchorPoint() const;
    // Reparenting has then set the object's position, which must stand.
    bool WasMovedToAnotherRect() const;
    void RememberAnchor(Vec2 point);

    Vec2 anchorMin = anchor::kCentre;
    Vec2 anchorMax = anchor::kCentre;
    Vec2 pivot = anchor::kCentre;
    Vec2 sizeDelta;
    // Where the anchor lay when the object's position was last brought in line with it.
    Vec2 followedPoint;
    Ref<Object> followedParent;
    bool followedARect = false;
};

// Makes a child with a rectangle.
Object& AddRect(Object& parent, std::string name, const Placement& placement = Stretched());

// The object's rectangle in its own space; a point when it has none.
Box BoundsOf(const Object& object);

}  // namespace engine
