/*
 * Lays out short strings and checks where lines break, how far text shrinks and where glyphs land.
 */
#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::u32string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line is recognised by a change in pen height between neighbouring glyphs, so an
        // empty line leaves no mark.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += U'|';
        lines += layout.glyphs[i].character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAndReadsItsInput) {
    const TextFormat format{.size = 20, .shrinkToFit = false};
    // Measuring the limit keeps the cases independent of the font: six letters fit on a line and a
    // seventh does not.
    const float sixLetters = LayOutText("oooooo", format, {999, 999}).extent.x;
    // Link tags vanish while a lone angle bracket stays, and a variation selector adds no glyph.
    // The stray byte and the cut-off sequence give one question mark each.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"oo oo oooo", U"oo oo|oooo"},    {"oooooo oo", U"oooooo|oo"},
        {"oooooooo", U"oooooo|oo"},       {"o\no", U"o|o"},
        {"<link=x>o</link> <3", U"o <3"}, {"ş❤️", U"ş❤"},
        {"o\xff\xe2\x82", U"o??"},        {"", U""},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_TRUE(LinesOf(LayOutText(text, format, {sixLetters, 999})) == lines) << text;
    }
}

TEST(TextLayout, ShrinksRatherThanOverflowOrBreakAWord) {
    const TextLayout word = LayOutText("Unforgettable", {.size = 40}, {150, 500});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_LE(word.extent.x, 150);
    // The word must still fill nine tenths of the width, so shrinking too far fails as well.
    EXPECT_GT(word.extent.x, 135);

    EXPECT_LE(LayOutText("a line that is far too long for its box", {.size = 40}, {200, 60}).extent.y, 60);
    EXPECT_EQ(LayOutText("Fits", {.size = 40}, {200, 60}).size, 40);
    // Even a box with no room gets its glyphs.
    EXPECT_FALSE(LayOutText("No room", {.size = 40}, {-5, 0}).glyphs.empty());
}

TEST(TextLayout, AlignsEachLineAndTellsEmojiFromLetters) {
    const TextLayout layout =
        LayOutText("é😈", {.size = 20, .align = TextAlign::Right, .letterSpacing = 0}, {300, 50});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FALSE(layout.glyphs[0].isEmoji);
    EXPECT_TRUE(layout.glyphs[1].isEmoji);
    EXPECT_NEAR(layout.glyphs[1].pen.x + layout.glyphs[1].advance, 300, 1e-3f);
}

}  // namespace
}  // namespace engine
