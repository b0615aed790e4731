/*
 * Uploads a sprite's pixels when `Find` first meets its key, and afterwards answers from one of
 * two maps. Sprites of exactly one cell share atlas pages, which are only ever dropped all
 * together. Other sizes and render textures get a texture each, stamped with the frame of its last
 * use. `EndFrame` moves the frame count on and releases by those stamps.
 */
#include "engine/render/gl/sprite_textures.h"

#include <algorithm>
#include <tuple>

#include "engine/render/bitmap.h"
#include "engine/render/emoji.h"

namespace engine::gl {
namespace {

constexpr int kCellSize = kEmojiSize;
constexpr int kCellsAcross = 8;
constexpr int kCellsPerPage = kCellsAcross * kCellsAcross;
constexpr int kPageSize = kCellSize * kCellsAcross;
// The last level is an eighth of full size, so `kCellSize` must divide by 8 for cells to start and
// end on whole pixels there.
constexpr int kPageLevels = 4;
// Checked only as a frame ends, so a busy frame may open more pages than this.
constexpr std::size_t kMaxPages = 3;
constexpr int kIdleFramesBeforeRelease = 1800;
constexpr std::size_t kUnusedBudgetBytes = 8 << 20;

// OpenGL takes the first row of an upload as the bottom one.
Bitmap RowsFromBottom(const Sprite& sprite) {
    Bitmap pixels = sprite.Pixels();
    pixels.FlipRows();
    return pixels;
}

// Averages each block of four pixels, rounding down: 10, 20, 30 and 41 give 25. An odd last row or
// column is left out. Colours multiplied by alpha can be averaged like this without clear pixels
// tinting the edges.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = picture.Pixel(x * 2, y * 2);
            const std::uint8_t* lower = picture.Pixel(x * 2, y * 2 + 1);
            for (int c = 0; c < 4; ++c) {
                half.Pixel(x, y)[c] =
                    static_cast<std::uint8_t>((upper[c] + upper[c + 4] + lower[c] + lower[c + 4]) / 4);
            }
        }
    }
    return half;
}

Texture NewPage() {
    Texture page;
    BindSmoothTexture(page, true);
    glTexStorage2D(GL_TEXTURE_2D, kPageLevels, GL_RGBA8, kPageSize, kPageSize);
    // New storage holds undefined pixels, so every level is filled. The smaller levels read just
    // the front of the same bitmap.
    const Bitmap clear(kPageSize, kPageSize);
    for (int level = 0; level < kPageLevels; ++level) {
        const int size = kPageSize >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.bytes.data());
    }
    return page;
}

// A small white square in a clear cell, so that no white bleeds into the neighbours.
Bitmap WhiteCell() {
    Bitmap cell(kCellSize, kCellSize);
    cell.Draw(Bitmap(kCellSize / 2, kCellSize / 2, Color{1, 1, 1, 1}), kCellSize / 4, kCellSize / 4);
    return cell;
}

}  // namespace

TextureRegion SpriteTextures::Find(const Sprite& sprite) {
    const bool fitsCell = sprite.Width() == kCellSize && sprite.Height() == kCellSize;
    return !sprite || (fitsCell && !sprite.IsRenderTexture()) ? FindInAtlas(sprite) : FindSingle(sprite);
}

TextureRegion SpriteTextures::FindInAtlas(const Sprite& sprite) {
    if (const auto found = cells.find(sprite.Key()); found != cells.end()) return found->second;

    Bitmap pixels = sprite ? RowsFromBottom(sprite) : WhiteCell();
    // Cells are filled in order and never freed singly, so their count gives the next free place.
    // With 74 stored, the next is cell 10 of the second page, at column 2 and row 1; a multiple of
    // 64 opens a new page.
    const int cell = static_cast<int>(cells.size()) % kCellsPerPage;
    if (cell == 0) pages.push_back(NewPage());
    const glm::ivec2 corner = glm::ivec2(cell % kCellsAcross, cell / kCellsAcross) * kCellSize;
    glBindTexture(GL_TEXTURE_2D, pages.back().Id());
    // Each cell is halved on its own, which keeps its neighbours' colours out of its smaller
    // levels.
    for (int level = 0; level < kPageLevels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.width,
                        pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
        pixels = Halved(pixels);
    }

    TextureRegion region{pages.back().Id(), Vec2(corner) / Vec2(kPageSize),
                         Vec2(corner + kCellSize) / Vec2(kPageSize)};
    // Shrinks the region to the middle of the white square, so that every `Map` lands on plain
    // white.
    if (!sprite) region.uvMin = region.uvMax = region.Map(Vec2(0.5f));
    return cells[sprite.Key()] = region;
}

TextureRegion SpriteTextures::FindSingle(const Sprite& sprite) {
    const auto [entry, isNew] = singles.try_emplace(sprite.Key());
    Single& single = entry->second;
    // The pixels are read once for each stored key; later calls only renew the frame stamp.
    if (isNew) {
        const Bitmap pixels = RowsFromBottom(sprite);
        const bool mipmapped = !sprite.IsRenderTexture();
        BindSmoothTexture(single.texture, mipmapped);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        // A full chain of smaller pictures adds a third.
        single.bytes = pixels.bytes.size() * (mipmapped ? 4 : 3) / 3;
    }
    single.lastUsedFrame = frame;
    return {single.texture.Id()};
}

void SpriteTextures::EndFrame() {
    // Must run before the count moves on, or even the textures used in this frame would look
    // unused.
    ReleaseUnusedSingles();
    ++frame;
    // Starting afresh is rare and cheap, and gathers the emoji now in use on one page again.
    if (pages.size() > kMaxPages) ClearAtlas();
}

void SpriteTextures::ReleaseUnused() {
    // A single page has nothing to gather. Textures outside the atlas are left to `EndFrame`.
    if (pages.size() > 1) ClearAtlas();
}

void SpriteTextures::ClearAtlas() {
    pages.clear();
    cells.clear();
}

void SpriteTextures::ReleaseUnusedSingles() {
    std::vector<decltype(singles)::iterator> unused;
    for (auto entry = singles.begin(); entry != singles.end(); ++entry) {
        if (entry->second.lastUsedFrame != frame) unused.push_back(entry);
    }
    // Latest used first, so that the budget goes to them. The key settles ties, which keeps the
    // result independent of the map's order.
    std::ranges::sort(unused, std::greater(),
                      [](const auto& entry) { return std::tie(entry->second.lastUsedFrame, entry->first); });

    std::size_t keptBytes = 0;
    for (const auto& entry : unused) {
        // Released textures count towards the sum too, so once it passes the budget all older ones
        // go. Unused ones of 5, 4 and 1 MiB sum to 5, 9 and 10 against a budget of 8: only the
        // first stays.
        keptBytes += entry->second.bytes;
        const bool isLongIdle = frame - entry->second.lastUsedFrame > kIdleFramesBeforeRelease;
        if (isLongIdle || keptBytes > kUnusedBudgetBytes) singles.erase(entry);
    }
}

}  // namespace engine::gl
