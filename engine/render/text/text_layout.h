#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

struct TextFormat {
    float size = 32;
    TextAlign align = TextAlign::Centre;
    // Breaks lines between words, and inside a word that is too long for a line of its own.
    bool wrap = true;
    // Lowers the size until the text fits its area and no word is broken.
    bool shrinkToFit = true;
    // Both in ems.
    float lineHeight = 1.2f;
    float letterSpacing = 0.02f;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    static constexpr int kNoLink = -1;

    char32_t character = 0;
    bool isEmoji = false;
    // An index into `TextLayout::links`.
    int link = kNoLink;
    // The pen on the baseline, from the left edge of the area and the top of the first line, y up.
    Vec2 pen;
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    // The longest line's width and the height of all lines.
    Vec2 extent;
    // The font size after shrinking.
    float size = 0;
    int lineCount = 0;
};

// The side of an inline emoji, in ems.
inline constexpr float kEmojiSize = 1.15f;

// Lays out UTF-8 text in an area. A line feed starts a line, `<link=target>words</link>` marks a link,
// and a pictograph becomes an emoji. Bytes that are not UTF-8 show as question marks.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 area);

// The text as a reader sees it.
std::string WithoutMarkup(std::string_view text);

}  // namespace engine
