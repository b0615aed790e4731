/*
 * Builds tweens for the looks and places of interface objects, each with the object it changes as
 * its target. The fades work on a float field directly, while the others read and write through a
 * pair of lambdas.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.alpha, alpha, seconds).Target(group);
}

// Leaves red, green and blue alone. `TweenColor` writes the alpha too, so the two conflict when
// run together.
Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenField(graphic, graphic.color.a, alpha, seconds).Target(graphic);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    // Both lambdas hold a reference, so the graphic must be alive whenever they are called.
    const auto get = [&graphic] { return graphic.color; };
    const auto set = [&graphic](Color value) { graphic.color = value; };
    return TweenValue(graphic, get, set, color, seconds).Target(graphic);
}

Tween TweenFill(Image& image, float amount, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    // The setter clamps, so values beyond 0 or 1 stay at the limit.
    const auto set = [&image](float value) { image.SetFillAmount(value); };
    return TweenValue(image, get, set, amount, seconds).Target(image);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    // The setter looks up the anchor at each step, so the tween stays right while the parent's
    // size changes.
    const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
    return TweenValue(rect, get, set, position, seconds).Target(rect);
}

}  // namespace engine
