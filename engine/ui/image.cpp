/*
 * Paints an image as a sprite or, without one, as a styled panel built up from rounded boxes. Both
 * show only the filled share of the rectangle. The panel's shadow, border and lip reach outside
 * that rectangle, while hit tests go by the rectangle alone.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr float kShadowBlur = 7;
constexpr float kShadowDrop = 6;
constexpr Color kShadowColor{0.165f, 0.063f, 0.25f, 1};

// Largest centred box of the given width to height ratio: an aspect of 1 in 200 by 100 gives 100
// by 100.
Box Fitted(const Box& bounds, float aspect) {
    const float height = std::min(bounds.Size().y, bounds.Size().x / aspect);
    return Box::Around(bounds.Centre(), {height * aspect, height});
}

RoundedBox Gloss(const Box& face, float radius, float opacity) {
    const Vec2 size = face.Size();
    // No corner can be rounder than half the shorter side. A face of 200 by 60 with radius 40 gets
    // 30, and so a gloss 173 wide, which spans from 56% to 92% of the height.
    const float corner = std::min({radius, size.x / 2, size.y / 2});
    return {.box = Box::Around(face.At({0.5f, 0.74f}), {size.x - corner * 0.9f, size.y * 0.36f}),
            .radius = corner * 0.7f,
            .top = {1, 1, 1, opacity},
            .bottom = {1, 1, 1, opacity * 0.15f}};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

// In shares of the rectangle, y up: a quarter filled from the right runs from x = 0.75 to 1.
Box Image::FilledShare() const {
    switch (fillFrom) {
        case FillFrom::Left: return {{0, 0}, {fillAmount, 1}};
        case FillFrom::Right: return {{1 - fillAmount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fillAmount}};
        case FillFrom::Top: return {{0, 1 - fillAmount}, {1, 1}};
    }
    return {};
}

void Image::Paint(Painter& painter, const Box& bounds) const {
    const Box share = FilledShare();
    if (share.IsEmpty() || bounds.IsEmpty()) return;
    if (sprite) {
        // The sprite gets its whole box and the share apart, while a panel is itself cut to the
        // share: a quarter of 200 units is painted as a panel 50 wide, with its own rounded
        // corners.
        painter.DrawSprite(sprite, preserveAspect ? Fitted(bounds, sprite.Aspect()) : bounds, share, color);
    } else {
        PaintPanel(painter, {bounds.At(share.min), bounds.At(share.max)});
    }
}

// Painted from back to front: shadow, border, lip, face, gloss. The tint colours the face and the
// lip; the border and the shadow take only its alpha into account.
void Image::PaintPanel(Painter& painter, const Box& face) const {
    const Color top = style.top * color;
    const Color bottom = style.bottom.value_or(style.top) * color;
    const Box body{face.min - Vec2(0, style.lip), face.max};
    const Box outer = body.Grown(style.border);
    // Adding the border keeps both outlines parallel round the corners: radius 12 with a border of
    // 4 gives 16.
    const float outerRadius = style.radius + style.border;

    if (style.shadow > 0) {
        const Color shade = kShadowColor.WithAlpha(style.shadow * color.a * painter.UnderlayFade(color));
        painter.DrawBox({outer.Moved({0, -kShadowDrop}), outerRadius, shade, shade, kShadowBlur});
    }
    if (style.border > 0) {
        // The rim reaches a little under the face, so that no seam shows between them.
        const Color rim = style.borderColor.WithAlpha(style.borderColor.a * color.a);
        painter.DrawBox(
            {.box = outer, .radius = outerRadius, .top = rim, .bottom = rim, .rim = style.border + 1});
    }
    if (style.lip > 0) {
        const Color lip = style.lipColor * color.WithAlpha(color.a * painter.UnderlayFade(color));
        // A whole copy of the face, moved down; the face then covers all but its lower edge.
        painter.DrawBox({face.Moved({0, -style.lip}), style.radius, lip, lip});
    }
    painter.DrawBox({face, style.radius, top, bottom, style.blur});
    if (style.gloss > 0) painter.DrawBox(Gloss(face, style.radius, style.gloss * color.a));
}

// Must not claim too much, since whatever lies behind an opaque graphic that fills the screen is
// dropped from drawing. A sprite therefore never counts, as its pixels are not looked at, and nor
// does a rounded, blurred or partly filled panel. Fading by groups is not included; CoversScreen
// tests that itself.
bool Image::IsOpaque() const {
    const float alpha = color.a * std::min(style.top.a, style.bottom.value_or(style.top).a);
    return !sprite && alpha >= 1 && fillAmount >= 1 && style.radius <= 0 && style.blur <= 0;
}

Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite) {
    auto& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& AddImage(Object& parent, std::string name, const Placement& placement, Color color) {
    auto& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.color = color;
    return image;
}

Image& AddPanel(Object& parent, std::string name, const Placement& placement, const PanelStyle& style) {
    auto& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.style = style;
    return image;
}

}  // namespace engine
