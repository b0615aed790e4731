#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ui/box.h"

namespace engine {

// Glyphs as signed distance fields in one square picture, so that any size and any outline width is
// drawn from the same entry. A texel of 0.5 lies on the glyph's edge; 0 is `kSpread` ems outside it.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kPixelsPerEm = 48;
    static constexpr float kSpread = 0.25f;

    struct Glyph {
        // In ems from the pen on the baseline, the spread included. Empty when there is nothing to draw.
        Box bounds;
        // The texture coordinates of the corners of `bounds`.
        Box uv;
    };

    // Adds the glyph on first use. Once the atlas is full, new glyphs come back empty.
    const Glyph& Find(char32_t character);

    std::span<const std::uint8_t> Pixels() const { return pixels; }

    // Grows whenever the pixels change.
    int Revision() const { return revision; }

private:
    Glyph Add(char32_t character);

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kSize * kSize);
    std::unordered_map<char32_t, Glyph> glyphs;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int revision = 0;
};

}  // namespace engine
