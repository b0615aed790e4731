/*
 * Lays out labels, draws them and finds the links in them. Painting and link lookup share the
 * layout in `drawn`, as both work from the rectangle's size. Measuring has its own in `measured`,
 * so that the two uses do not keep replacing each other's layout. Glyph positions count from the
 * layout's top left, which `Origin` places in the rectangle.
 */
#include "engine/ui/text.h"

#include "engine/render/text/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/queries.h"

namespace engine {
namespace {

// All in ems. Outlined letters are thickened to hold their own against the outline.
constexpr float kOutlinedThickening = 0.022f;
// From the pen's line down to the underline's top edge.
constexpr float kUnderlineDepth = 0.12f;
constexpr float kUnderlineWidth = 0.06f;
constexpr float kEmojiPicture = 1.3f;

// Half the height of a capital above the pen, so that emoji sit level with the letters.
Vec2 MiddleOf(const PlacedGlyph& glyph, float size) {
    return glyph.pen + Vec2(glyph.advance, font::kCapHeight * size) / 2.0f;
}

}  // namespace

const TextLayout& Text::CachedLayout::For(const std::string& newText, const TextFormat& newFormat,
                                          Vec2 newArea) {
    // A change of text, format or area replaces the layout in place, so a reference from an
    // earlier call then shows the new one.
    if (newText != text || newFormat != format || newArea != area) {
        *this = {newText, newFormat, newArea, LayOutText(newText, newFormat, newArea)};
    }
    return layout;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    TextFormat fullSize = format;
    // Turned off in a copy, as the label's own format must stay as it is for painting.
    fullSize.shrinkToFit = false;
    return measured.For(text, fullSize, {maxWidth, 0}).extent;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(GetObject(), screenPoint);
    if (!point) return std::nullopt;

    const Box bounds = BoundsOf(GetObject());
    // The same inputs as in `Paint`, so the point is tested against the letters as they are drawn.
    const TextLayout& layout = drawn.For(text, format, bounds.Size());
    const Vec2 inLayout = *point - Origin(layout, bounds);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A cell spans the whole advance and line height, so gaps between a link's letters count
        // as well. An advance of 10 at size 20 and line height 1.2 makes a cell of 10 by 24.
        const Box cell =
            Box::Around(MiddleOf(glyph, layout.size), {glyph.advance, format.lineHeight * layout.size});
        if (glyph.link != PlacedGlyph::kNoLink && cell.Contains(inLayout)) return layout.links[glyph.link];
    }
    return std::nullopt;
}

void Text::Paint(Painter& painter, const Box& bounds) const {
    const TextLayout& layout = drawn.For(text, format, bounds.Size());
    const Vec2 origin = Origin(layout, bounds);
    // The dropped copy goes first, so that the outline and then the letters cover it.
    if (outline > 0 && outlineDrop > 0)
        PaintOutline(painter, layout, origin - Vec2(0, outlineDrop * layout.size));
    if (outline > 0) PaintOutline(painter, layout, origin);
    PaintLetters(painter, layout, origin);
}

Vec2 Text::Origin(const TextLayout& layout, const Box& bounds) const {
    // The text hangs down from `top`, with y up. In a rectangle from -50 to 50, a text 40 high and
    // in the middle gets 0 + 20 and ends at -20.
    float top = bounds.max.y;
    if (verticalAlign == VerticalAlign::Middle) top = bounds.Centre().y + layout.extent.y / 2;
    if (verticalAlign == VerticalAlign::Bottom) top = bounds.min.y + layout.extent.y;
    return {bounds.min.x, top};
}

void Text::PaintOutline(Painter& painter, const TextLayout& layout, Vec2 origin) const {
    // An opaque outline under a face of alpha 0.5, with an opacity of 1, gets 0.5 * 0.25 = 0.125.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * painter.UnderlayFade(color));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.isEmoji) painter.DrawGlyph(glyph.character, origin + glyph.pen, layout.size, outline, ink);
    }
}

void Text::PaintLetters(Painter& painter, const TextLayout& layout, Vec2 origin) const {
    const float size = layout.size;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.isEmoji) {
            const Box box = Box::Around(origin + MiddleOf(glyph, size), Vec2(kEmojiPicture * size));
            // Emoji keep their own colours and take just the label's alpha; they get no outline
            // either.
            painter.DrawSprite(Sprite::Emoji(glyph.character), box, {{0, 0}, {1, 1}}, {1, 1, 1, color.a});
            continue;
        }
        const bool isLink = glyph.link != PlacedGlyph::kNoLink;
        // A link takes its alpha from the label, so it fades along with the other words.
        const Color ink = isLink ? linkColor.WithAlpha(color.a) : color;
        const Vec2 pen = origin + glyph.pen;
        painter.DrawGlyph(glyph.character, pen, size, outline > 0 ? kOutlinedThickening : 0, ink);
        if (isLink) {
            const Vec2 start = pen - Vec2(0, (kUnderlineDepth + kUnderlineWidth) * size);
            // Each glyph draws its own piece, as wide as its advance, and the pieces join into one
            // line. At size 20 it starts 2.4 below the pen and is 1.2 thick.
            painter.DrawBox({.box = {start, start + Vec2(glyph.advance, kUnderlineWidth * size)},
                             .top = ink,
                             .bottom = ink});
        }
    }
}

Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text, float size,
              Color color) {
    auto& label = AddRect(parent, std::move(name), placement).Add<Text>();
    label.text = std::move(text);
    label.format.size = size;
    label.color = color;
    return label;
}

}  // namespace engine
