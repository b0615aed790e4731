/*
 * Measures and rasterizes characters through a single FreeType face, which `Face` opens on first
 * use and keeps until the process ends. Advances are cached by character. `Rasterize` changes the
 * face's pixel size and reads its one glyph slot, so calls to it must not overlap.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace engine::font {
namespace {

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontFile, 0, &face) != 0) {
            // A destructor does not run when its constructor throws, so the library is released
            // here. The static in `Face` then stays unset, and the next call tries again.
            FT_Done_FreeType(library);
            throw std::runtime_error(
                "The font Quicksand Bold is missing: install the package fonts-quicksand.");
        }
    }
    // Closing the library also frees the face opened from it.
    ~Typeface() { FT_Done_FreeType(library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    FT_Face Face() const { return face; }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FT_Face Face() {
    static const Typeface typeface;
    return typeface.Face();
}

float MeasureAdvance(char32_t character) {
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 600 in a font of 1000 units per em gives 0.6.
    FT_Get_Advance(Face(), FT_Get_Char_Index(Face(), character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / Face()->units_per_EM;
}

}  // namespace

void Require() {
    Face();
}

bool Has(char32_t character) {
    // Index 0 is FreeType's answer for a character that the font lacks.
    return FT_Get_Char_Index(Face(), character) != 0;
}

float Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    auto known = advances.find(character);
    if (known == advances.end()) known = advances.emplace(character, MeasureAdvance(character)).first;
    return known->second;
}

GlyphBitmap Rasterize(char32_t character, int pixelsPerEm) {
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(Face(), 0, pixelsPerEm);
    if (FT_Load_Char(Face(), character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};

    const FT_GlyphSlot slot = Face()->glyph;
    GlyphBitmap glyph{.width = static_cast<int>(slot->bitmap.width),
                      .height = static_cast<int>(slot->bitmap.rows),
                      .left = slot->bitmap_left,
                      .top = slot->bitmap_top};
    glyph.coverage.resize(glyph.width * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Copied row by row, because the pitch from one row to the next may exceed the width.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, glyph.width,
                    glyph.coverage.begin() + row * glyph.width);
    }
    return glyph;
}

}  // namespace engine::font
