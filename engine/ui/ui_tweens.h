#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

// Tweens of interface values. Each one's target and owner is the behaviour that it is given.
namespace engine {

Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds);

}  // namespace engine
