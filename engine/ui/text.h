#pragma once

#include <optional>
#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

// A label. Its text is UTF-8 and may hold emoji, line feeds and `<link=target>words</link>`.
class Text : public Graphic {
public:
    std::string text;
    TextFormat format;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // The outline's width, up to 0.2, and how far its copy drops below it; both in ems.
    float outline = 0;
    float outlineDrop = 0;
    Color outlineColor{0, 0, 0, 1};
    // Links are underlined too.
    Color linkColor{0.18f, 0.5f, 0.95f, 1};

    // The room that the text takes at its full size when wrapped at `maxWidth`.
    Vec2 PreferredSize(float maxWidth) const;

    // The target of the link under a screen point, if there is one.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Paint(Painter& painter, const Box& bounds) const override;

private:
    // A layout, kept for as long as what it was made from stays the same.
    struct CachedLayout {
        std::string text;
        TextFormat format;
        Vec2 area;
        TextLayout layout;

        const TextLayout& For(const std::string& newText, const TextFormat& newFormat, Vec2 newArea);
    };

    Vec2 Origin(const TextLayout& layout, const Box& bounds) const;
    void PaintOutline(Painter& painter, const TextLayout& layout, Vec2 origin) const;
    void PaintLetters(Painter& painter, const TextLayout& layout, Vec2 origin) const;

    mutable CachedLayout drawn;
    mutable CachedLayout measured;
};

// Makes a child with a rectangle and a plain label.
Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text, float size,
              Color color = {1, 1, 1, 1});

}  // namespace engine
