/*
 * Works out a rectangle from its parent's and keeps the object's position in step with its anchor.
 * The position is stored in the object alone; `followedPoint` is where the anchor lay when the two
 * were last matched, and the difference is the anchored position. Sizes and anchor points are not
 * cached but computed up the chain of parents at each call.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

void RectTransform::Place(const Placement& placement) {
    // A stretch of 0.5 about an anchor of 0.5 gives anchors at 0.25 and 0.75. A stretch of 1 gives
    // 0 and 1 for any anchor.
    anchorMin = placement.anchor * (1.0f - placement.stretch);
    anchorMax = anchorMin + placement.stretch;
    pivot = placement.pivot;
    sizeDelta = placement.size;
    // Comes last, since the anchor point depends on the anchors and the pivot set above.
    SetAnchoredPosition(placement.at);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read first: after a move to another parent it is measured from the anchor point,
    // which the new anchors change.
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - (WasMovedToAnotherRect() ? AnchorPoint() : followedPoint);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    RememberAnchor(AnchorPoint());
    GetObject().SetLocalPosition(Vec3(followedPoint + position, GetObject().LocalPosition().z));
}

Vec2 RectTransform::Size() const {
    return StretchedSize() + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // Under a parent 300 wide with full stretch, a width of 200 is stored as -100.
    sizeDelta = size - StretchedSize();
}

Box RectTransform::Bounds() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-pivot * size, (1.0f - pivot) * size};
}

void RectTransform::FollowAnchor() {
    const Vec2 point = AnchorPoint();
    // After a move from one parent's rectangle to another the shift is zero, so the position
    // stands and the new anchor is just remembered.
    const Vec2 shift = point - (WasMovedToAnotherRect() ? point : followedPoint);
    if (shift != Vec2(0)) GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(shift, 0));
    RememberAnchor(point);
}

const RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

Vec2 RectTransform::StretchedSize() const {
    // Point anchors add nothing, which also spares the climb through the parents.
    if (anchorMin == anchorMax) return {};
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() * (anchorMax - anchorMin) : Vec2();
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Bounds().At(glm::mix(anchorMin, anchorMax, pivot)) : Vec2();
}

bool RectTransform::WasMovedToAnotherRect() const {
    // Leaving a parent without a rectangle does not count. The remembered point is then zero, and
    // the next `FollowAnchor` shifts the object by the whole anchor point.
    return followedARect && followedParent.Get() != GetObject().Parent();
}

void RectTransform::RememberAnchor(Vec2 point) {
    followedPoint = point;
    followedParent = GetObject().Parent();
    followedARect = ParentRect() != nullptr;
}

Object& AddRect(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.Create(std::move(name));
    child.Add<RectTransform>().Place(placement);
    return child;
}

Box BoundsOf(const Object& object) {
    const auto* rect = object.Find<RectTransform>();
    return rect ? rect->Bounds() : Box();
}

}  // namespace engine
