/*
 * Takes colour glyphs from an installed font through FreeType, centres them on a square and, if
 * asked, puts a white border behind them. One `EmojiFont` is shared by all calls and made at first
 * use; `RequireEmojiFont` makes it early, so that a missing font shows up then and not at the
 * first drawing.
 */
#include "engine/render/emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
};
constexpr char32_t kQuestionMark = 0x2753;
constexpr int kBorderWidth = 8;

class EmojiFont {
public:
    // If the constructor throws, the static stays unmade and the next call tries again.
    static EmojiFont& Get() {
        static EmojiFont font;
        return font;
    }

    EmojiFont() {
        FT_Init_FreeType(&library);
        for (const char* file : kFontFiles) {
            if (FT_New_Face(library, file, 0, &face) == 0 && FT_Select_Size(face, 0) == 0) return;
        }
        // No destructor runs for an object whose constructor throws, so the library is released by
        // hand.
        FT_Done_FreeType(library);
        throw std::runtime_error("The font Noto Color Emoji is missing: install fonts-noto-color-emoji");
    }
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;
    ~EmojiFont() { FT_Done_FreeType(library); }

    Bitmap Glyph(char32_t codePoint) {
        // FreeType loads each glyph into the face's one slot, so the lock must last until the
        // pixels are copied.
        const std::scoped_lock lock(mutex);
        if (!Load(codePoint)) {
            Log::Error("There is no emoji U+{:X}: choose another", static_cast<unsigned>(codePoint));
            if (!Load(kQuestionMark)) return {};
        }
        const FT_Bitmap& source = face->glyph->bitmap;
        Bitmap glyph(static_cast<int>(source.width), static_cast<int>(source.rows));
        for (int y = 0; y < glyph.height; ++y) {
            // `pitch` is the step between rows, which can be longer than a row's pixels.
            // FreeType's BGRA is premultiplied already, so swapping blue and red is enough.
            std::copy_n(source.buffer + y * source.pitch, glyph.width * 4, glyph.Pixel(0, y));
            for (int x = 0; x < glyph.width; ++x) std::swap(glyph.Pixel(x, y)[0], glyph.Pixel(x, y)[2]);
        }
        return glyph;
    }

private:
    // Index 0 means that the font lacks the character. `Glyph` copies four bytes a pixel, so other
    // pixel formats are refused.
    bool Load(char32_t codePoint) {
        const FT_UInt index = FT_Get_Char_Index(face, codePoint);
        return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_COLOR) == 0 &&
               face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    }

    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Pixels beyond the picture count as empty, so a shape that touches its side has an outline there.
bool IsSolid(const Bitmap& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.Pixel(x, y)[3] >= 128;
}

bool IsOnOutline(const Bitmap& picture, int x, int y) {
    return IsSolid(picture, x, y) && !(IsSolid(picture, x - 1, y) && IsSolid(picture, x + 1, y) &&
                                       IsSolid(picture, x, y - 1) && IsSolid(picture, x, y + 1));
}

void StampWhiteDisc(Bitmap& picture, int centreX, int centreY) {
    const int right = std::min(centreX + kBorderWidth, picture.width - 1);
    const int bottom = std::min(centreY + kBorderWidth, picture.height - 1);
    for (int y = std::max(centreY - kBorderWidth, 0); y <= bottom; ++y) {
        for (int x = std::max(centreX - kBorderWidth, 0); x <= right; ++x) {
            const float distance = glm::length(Vec2(x - centreX, y - centreY));
            // Full up to 7.5 pixels from the centre, 127 at 8 and nothing from 8.5.
            const auto cover =
                static_cast<std::uint8_t>(std::clamp(kBorderWidth + 0.5f - distance, 0.0f, 1.0f) * 255);
            // Keeping the larger cover merges overlapping discs; four equal bytes make
            // premultiplied white.
            if (cover > picture.Pixel(x, y)[3]) std::fill_n(picture.Pixel(x, y), 4, cover);
        }
    }
}

Bitmap WithWhiteBorder(const Bitmap& picture) {
    Bitmap bordered(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (IsOnOutline(picture, x, y)) StampWhiteDisc(bordered, x, y);
        }
    }
    bordered.Draw(picture, 0, 0);
    return bordered;
}

}  // namespace

void RequireEmojiFont() {
    EmojiFont::Get();
}

Bitmap DrawEmoji(char32_t codePoint, EmojiBorder border) {
    const Bitmap glyph = EmojiFont::Get().Glyph(codePoint);
    Bitmap picture(kEmojiSize, kEmojiSize);
    // A glyph of 136 by 128 would land at (12, 16), which leaves room for the border's 8 pixels.
    picture.Draw(glyph, (kEmojiSize - glyph.width) / 2, (kEmojiSize - glyph.height) / 2);
    return border == EmojiBorder::White ? WithWhiteBorder(picture) : picture;
}

}  // namespace engine
