#pragma once

#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace engine {

struct RoundedBox {
    Box box;
    // Limited to half the shorter side.
    float radius = 0;
    Color top;
    Color bottom;
    // How far the edge fades out on either side.
    float blur = 0;
    // When above zero, only a rim of this width is drawn.
    float rim = 0;
};

struct PaintVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// What a graphic draws with, in its object's own space. The renderer implements it.
class Painter {
public:
    virtual ~Painter() = default;

    // What the canvas groups leave of every colour's alpha.
    virtual float Opacity() const = 0;
    // A factor for the alpha of what lies under a graphic's face. It fades faster than the face, through
    // which it would otherwise show and muddy it.
    float UnderlayFade(Color face) const { return Opacity() * Opacity() * face.a * face.a; }

    virtual void DrawBox(const RoundedBox& shape) = 0;
    // Draws the part `shown` (in shares of the picture) of a sprite that would fill `box`.
    virtual void DrawSprite(const Sprite& sprite, const Box& box, const Box& shown, Color tint) = 0;
    // `thickening` is in ems, up to 0.2.
    virtual void DrawGlyph(char32_t character, Vec2 pen, float size, float thickening, Color color) = 0;
    // An empty sprite gives plain colours. Nothing is drawn outside `clip`, if there is one.
    virtual void DrawTriangles(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                               const Sprite& texture, const Box* clip) = 0;
};

}  // namespace engine
