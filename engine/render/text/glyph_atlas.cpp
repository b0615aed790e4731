/*
 * Turns characters into distance fields and packs them into the atlas from left to right in rows,
 * or shelves. `Find` caches whatever `Add` returns, empty glyphs included, so a character that
 * found no room is not tried again. `Add` rasterizes at a finer scale, collects the points where
 * coverage crosses one half, and stores each texel's distance to the nearest of them.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/font.h"

namespace engine {
namespace {

// Distances are measured on a finer raster. The factor is odd so that a texel's centre is a pixel's.
constexpr int kOversampling = 3;
constexpr int kFinePixelsPerEm = GlyphAtlas::kPixelsPerEm * kOversampling;
// 0.25 of 144 fine pixels per em is 36, or 12 texels on each side of the glyph.
constexpr int kFineSpread = static_cast<int>(GlyphAtlas::kSpread * kFinePixelsPerEm);

// Points on the glyph's edge, placed between pixels by their coverage, in the bitmap's coordinates.
std::vector<Vec2> EdgePoints(const GlyphBitmap& bitmap) {
    // Pixels beyond the bitmap count as uncovered, so a shape that touches its border still gets
    // an edge there. Subtracting 127.5 means that no level is ever zero.
    const auto level = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
        return (inside ? bitmap.coverage[y * bitmap.width + x] : 0) - 127.5f;
    };
    std::vector<Vec2> points;
    // Starting at -1 catches crossings on the top and left borders; the last row and column look
    // one pixel beyond the others.
    for (int y = -1; y < bitmap.height; ++y) {
        for (int x = -1; x < bitmap.width; ++x) {
            const float here = level(x, y);
            const float right = level(x + 1, y);
            const float below = level(x, y + 1);
            // Opposite signs mean that the edge lies between the two. Levels of 127.5 and -25.5
            // put it 127.5 / 153 = 0.83 of the way.
            if (here * right < 0) points.emplace_back(x + here / (here - right), y);
            if (here * below < 0) points.emplace_back(x, y + here / (here - below));
        }
    }
    return points;
}

std::uint8_t EncodedDistance(const GlyphBitmap& bitmap, const std::vector<Vec2>& edge, int x, int y) {
    // Starting from the squared spread caps the distance at 1, so the result stays within a byte.
    float nearest = kFineSpread * kFineSpread;
    for (const Vec2& point : edge) {
        const float dx = point.x - x;
        const float dy = point.y - y;
        nearest = std::min(nearest, dx * dx + dy * dy);
    }
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height &&
                        bitmap.coverage[y * bitmap.width + x] > 127;
    const float distance = std::sqrt(nearest) / kFineSpread;
    // A point 18 fine pixels from the edge is at 0.5, which gives 191 inside and 64 outside.
    return static_cast<std::uint8_t>(std::lround(127.5f * (inside ? 1 + distance : 1 - distance)));
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    auto known = glyphs.find(character);
    // References handed out earlier stay valid, as an unordered map does not move its elements
    // when it grows.
    if (known == glyphs.end()) known = glyphs.emplace(character, Add(character)).first;
    return known->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const GlyphBitmap bitmap = font::Rasterize(character, kFinePixelsPerEm);
    if (bitmap.coverage.empty()) return {};

    // The extra texel covers the remainder of the division: a bitmap 90 wide gives (90 + 72) / 3 +
    // 1 = 55.
    const int width = (bitmap.width + 2 * kFineSpread) / kOversampling + 1;
    const int height = (bitmap.height + 2 * kFineSpread) / kOversampling + 1;
    if (shelfX + width > kSize) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfY + height > kSize) return {};

    const std::vector<Vec2> edge = EdgePoints(bitmap);
    // Maps a texel to the middle of its three fine pixels: texel 0 covers -36 to -34 and is
    // measured at -35.
    const auto fine = [](int texel) { return texel * kOversampling + kOversampling / 2 - kFineSpread; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[(shelfY + y) * kSize + shelfX + x] = EncodedDistance(bitmap, edge, fine(x), fine(y));
        }
    }

    const Vec2 topLeft = Vec2(bitmap.left - kFineSpread, bitmap.top + kFineSpread) / float{kFinePixelsPerEm};
    const Vec2 size = Vec2(width, height) / float{kPixelsPerEm};
    // `bounds` has y up while atlas rows run down, so the lower corner takes the larger v.
    const Glyph glyph{
        .bounds = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
        .uv = {Vec2(shelfX, shelfY + height) / float{kSize}, Vec2(shelfX + width, shelfY) / float{kSize}}};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    ++revision;
    return glyph;
}

}  // namespace engine
