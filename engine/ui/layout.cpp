/*
 * Lays out an interface tree in two passes. The first runs the enabled rules from the leaves up,
 * so that a parent that fits its content measures children whose own rules have already run. The
 * second goes from the root down and moves each rectangle by as much as its anchor has moved. Both
 * leave out inactive children and nested canvases, with all that lies below them.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

bool BelongsToTree(const Object& child) {
    return child.IsActive() && !child.Find<Canvas>();
}

void ApplyRules(Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (BelongsToTree(object.Child(i))) ApplyRules(object.Child(i));
    }
    if (auto* rule = object.Find<LayoutRule>(); rule && rule->IsEnabled()) rule->Apply();
}

void FollowAnchors(Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!BelongsToTree(child)) continue;
        if (auto* rect = child.Find<RectTransform>()) rect->FollowAnchor();
        FollowAnchors(child);
    }
}

}  // namespace

void StackLayout::Apply() {
    auto& own = GetObject().Get<RectTransform>();
    const int axis = direction == StackDirection::Right ? 0 : 1;
    std::vector<RectTransform*> items;
    // Starts one spacing short, as the loop adds one per item. With padding 10, spacing 5 and two
    // items of 30 it gives 15 + 35 + 35 = 85.
    float length = 2 * padding - spacing;
    for (Object* child : GetObject().Children()) {
        auto* rect = child->Find<RectTransform>();
        if (!rect || !child->IsActive()) continue;
        items.push_back(rect);
        length += rect->Size()[axis] + spacing;
    }
    if (fitToContent) {
        Vec2 size = own.Size();
        // Without items `length` would still lack that one spacing.
        size[axis] = items.empty() ? 2 * padding : length;
        own.SetSize(size);
    }

    const bool rightwards = direction == StackDirection::Right;
    float edge = rightwards ? own.Bounds().min.x + padding : own.Bounds().max.y - padding;
    for (RectTransform* item : items) {
        // The item must catch up with its anchor before it is placed, or the second pass would
        // shift it off its place in the line.
        item->FollowAnchor();
        const Box bounds = item->Bounds();
        Vec3 position = item->GetObject().LocalPosition();
        // `bounds` is relative to the item's pivot. Going down from an edge at 90, an item 30 high
        // with a centred pivot lands at 90 - 15 = 75.
        position[axis] = edge - (rightwards ? bounds.min.x : bounds.max.y);
        item->GetObject().SetLocalPosition(position);
        edge += (bounds.Size()[axis] + spacing) * (rightwards ? 1.0f : -1.0f);
    }
}

void FitToText::Apply() {
    auto& own = GetObject().Get<RectTransform>();
    Vec2 size = glm::max(text->PreferredSize(maxTextWidth) + 2.0f * padding, minSize);
    if (!fitWidth) size.x = own.Size().x;
    own.SetSize(size);
}

void FitToSafeArea::Apply() {
    const ScreenArea safe = Screen::SafeArea();
    GetObject().Get<RectTransform>().SetAnchors(safe.origin / Screen::Size(),
                                                (safe.origin + safe.size) / Screen::Size());
}

void LayOut(Object& root) {
    ApplyRules(root);
    FollowAnchors(root);
}

}  // namespace engine
