#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A glyph's coverage, one byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // From the pen on the baseline to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The interface's one typeface. It needs no graphics context and never changes, so it is opened once
// for the process. Every call throws, naming the package to install, when the font file is missing.
namespace font {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// The height of a capital letter, in ems.
inline constexpr float kCapHeight = 0.7f;

void Require();

bool Has(char32_t character);

// How far the character moves the pen, in ems.
float Advance(char32_t character);

GlyphBitmap Rasterize(char32_t character, int pixelsPerEm);

}  // namespace font
}  // namespace engine
