/*
 * Turns marked-up UTF-8 into placed glyphs. `Parse` removes link tags and measures in ems,
 * `BreakLines` splits the glyphs into spans, and `Place` scales them and sets their pens. While
 * `LayOutText` shrinks the font it repeats only the breaking, because advances in ems do not
 * depend on the size. `WithoutMarkup` uses the same tag reader, so both agree on what a tag is.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

#include "engine/render/text/font.h"

namespace engine {
namespace {

constexpr std::string_view kLinkOpening = "<link=";
constexpr std::string_view kLinkClosing = "</link>";
constexpr char32_t kFirstPictograph = 0x2190;
constexpr char32_t kEmojiSelector = 0xfe0f;
constexpr char32_t kJoiner = 0x200d;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;
// Lets a text fit an area that was sized from its own measured extent.
constexpr float kTolerance = 0.01f;

// The text must not be empty. At least one byte is always taken, so callers' loops come to an end.
// A byte that breaks a sequence is left for the next call: E2 82 41 gives a question mark, then A.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading one is a continuation byte without a lead, and more than four never start a
    // UTF-8 sequence.
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

// Takes a link tag off the front of the text and returns its target, which a closing tag has none of.
std::optional<std::string_view> TakeLinkTag(std::string_view& text) {
    if (text.starts_with(kLinkClosing)) {
        text.remove_prefix(kLinkClosing.size());
        // An empty target still counts as a tag and ends the link, whereas `nullopt` means that no
        // tag was found.
        return std::string_view();
    }
    if (!text.starts_with(kLinkOpening)) return std::nullopt;
    const size_t end = text.find('>');
    // An opening without its `>` is left in place and shows as ordinary text.
    if (end == std::string_view::npos) return std::nullopt;

    std::string_view target = text.substr(kLinkOpening.size(), end - kLinkOpening.size());
    // Drops the first and last characters of a quoted target, so `"shop"` becomes `shop`.
    if (target.size() >= 2 && target.front() == '"') target = target.substr(1, target.size() - 2);
    text.remove_prefix(end + 1);
    return target;
}

// The glyphs in reading order, with their advances in ems.
TextLayout Parse(std::string_view text, float letterSpacing) {
    TextLayout layout;
    int link = PlacedGlyph::kNoLink;
    while (!text.empty()) {
        if (const auto target = TakeLinkTag(text)) {
            // The index is read before the target is appended, so it is the new entry's position.
            link = target->empty() ? PlacedGlyph::kNoLink : static_cast<int>(layout.links.size());
            if (!target->empty()) layout.links.emplace_back(*target);
            continue;
        }
        const char32_t character = TakeCharacter(text);
        // These draw nothing themselves. Without joiners, a joined emoji sequence shows as its
        // separate emoji.
        if (character == kEmojiSelector || character == kJoiner || character == U'\r') continue;
        // Above the threshold the font is preferred, and only characters that it lacks become
        // emoji.
        const bool isEmoji = character >= kFirstPictograph && !font::Has(character);
        const float advance = (isEmoji ? kEmojiSize : font::Advance(character)) + letterSpacing;
        layout.glyphs.push_back(
            {.character = character, .isEmoji = isEmoji, .link = link, .advance = advance});
    }
    return layout;
}

struct Lines {
    std::vector<std::span<const PlacedGlyph>> lines;
    bool brokeAWord = false;
};

float WidthOf(std::span<const PlacedGlyph> line) {
    float width = 0;
    for (const PlacedGlyph& glyph : line) width += glyph.advance;
    return width;
}

// Widths are in ems. With advances of 0.5 and a limit of 2, "ab cd" overflows at d: the line "ab"
// ends at the space, which belongs to neither line, and "cd" starts the next with a width of 1.
// The returned spans view `glyphs`, which must outlive them.
Lines BreakLines(std::span<const PlacedGlyph> glyphs, float maxWidth) {
    Lines result;
    size_t start = 0;
    std::optional<size_t> lastSpace;
    float width = 0;
    const auto endLine = [&](size_t end, size_t next) {
        result.lines.push_back(glyphs.subspan(start, end - start));
        start = next;
        lastSpace.reset();
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].character == U'\n') {
            endLine(i, i + 1);
            width = 0;
            continue;
        }
        if (glyphs[i].character == U' ') lastSpace = i;
        width += glyphs[i].advance;
        // A line's first glyph stays even if it is too wide, or the line would be empty and the
        // loop would never get past it.
        if (width <= maxWidth || i == start) continue;

        if (lastSpace) {
            endLine(*lastSpace, *lastSpace + 1);
        } else {
            endLine(i, i);
            result.brokeAWord = true;
        }
        // Counts again what has moved to the new line, up to and including this glyph.
        width = WidthOf(glyphs.subspan(start, i + 1 - start));
    }
    // A final line feed has already moved `start` to the end, so it adds no empty line.
    if (start < glyphs.size()) endLine(glyphs.size(), glyphs.size());
    return result;
}

Vec2 ExtentInEms(const Lines& broken, const TextFormat& format) {
    float width = 0;
    for (const auto line : broken.lines) width = std::max(width, WidthOf(line));
    return {width, broken.lines.size() * format.lineHeight};
}

float ShareOfSlackOnTheLeft(TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Centre ? 0.5f : 1;
}

// At size 100, with a line height of 1.2 and capitals of 0.7, the first baseline is at -95.
// Capitals then reach from -95 to -25 in a line from 0 to -120, with 25 to spare on both sides.
std::vector<PlacedGlyph> Place(const Lines& broken, const TextFormat& format, float size, float areaWidth) {
    std::vector<PlacedGlyph> placed;
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = -(format.lineHeight + font::kCapHeight) / 2 * size;
    for (const auto line : broken.lines) {
        // The slack is negative when a line is wider than the area, so a centred line sticks out
        // equally on both sides.
        float x = (areaWidth - WidthOf(line) * size) * ShareOfSlackOnTheLeft(format.align);
        for (PlacedGlyph glyph : line) {
            // Half of the letter spacing goes before the glyph and half after it, which keeps the
            // line's ends even.
            glyph.pen = {x + format.letterSpacing / 2 * size, baseline};
            glyph.advance *= size;
            x += glyph.advance;
            placed.push_back(glyph);
        }
        baseline -= format.lineHeight * size;
    }
    return placed;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 area) {
    // The size is a divisor below, so it must be above zero.
    if (format.size <= 0) return {};
    TextLayout layout = Parse(text, format.letterSpacing);
    const Vec2 room = area + kTolerance;
    for (layout.size = format.size;; layout.size *= kShrinkStep) {
        // Without wrapping, the infinite width leaves line feeds as the only breaks.
        const Lines broken = BreakLines(layout.glyphs, format.wrap ? room.x / layout.size : INFINITY);
        layout.extent = ExtentInEms(broken, format) * layout.size;
        const bool fits = layout.extent.x <= room.x && layout.extent.y <= room.y && !broken.brokeAWord;
        // Shrinking gives up below 0.3 of the wanted size, and the text may then still overflow:
        // 32 goes down in steps to about 9.3 at the least.
        if (fits || !format.shrinkToFit || layout.size < format.size * kSmallestShare) {
            layout.lineCount = static_cast<int>(broken.lines.size());
            // The lines view `layout.glyphs`, so `Place` builds a separate vector that replaces it
            // only afterwards.
            layout.glyphs = Place(broken, format, layout.size, area.x);
            return layout;
        }
    }
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeLinkTag(text)) continue;
        // Copying byte by byte keeps longer characters whole, since no byte inside one can equal
        // the `<` that starts a tag.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace engine
