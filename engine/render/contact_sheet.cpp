/*
 * Builds a grid whose cells are all as large as the largest picture. `Add` shrinks and stores a
 * picture; `Compose` measures them all before it draws captions and pictures onto one sheet.
 */
#include "engine/render/contact_sheet.h"

#include <stb_easy_font.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 24;
constexpr Color kPaper = Color::Hex(0x1d1030);

Bitmap DrawCaption(std::string text, int width) {
    struct Corner {
        float x, y, z;
        std::uint32_t color;
    };
    constexpr std::size_t kMostCornersPerLetter = 64;
    std::vector<Corner> corners(text.size() * kMostCornersPerLetter);
    // The font covers printable ASCII only and looks shapes up by character code, so anything else
    // must go first.
    std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
    const int strokes = stb_easy_font_print(1, 2, text.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Corner)));
    // At a width of 200, text 90 wide is doubled to 180; text 120 wide would need 240 and stays
    // small.
    const int zoom = stb_easy_font_width(text.data()) * 2 <= width ? 2 : 1;

    Bitmap caption(width, kCaptionHeight);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Each stroke is a rectangle of four corners, of which 0 and 2 are opposite.
        const glm::ivec2 from = glm::ivec2(corners[stroke * 4].x, corners[stroke * 4].y) * zoom;
        const glm::ivec2 to = glm::ivec2(corners[stroke * 4 + 2].x, corners[stroke * 4 + 2].y) * zoom;
        caption.Draw(Bitmap(to.x - from.x, to.y - from.y, Color{}), from.x, from.y);
    }
    return caption;
}

}  // namespace

void ContactSheet::Add(const Bitmap& picture, std::string caption) {
    const bool shrinks = cellWidth > 0 && cellWidth < picture.width;
    // Multiplying before dividing keeps the ratio in whole numbers: 1080 by 1920 at 270 gives a
    // height of 480.
    cells.push_back(
        {shrinks ? picture.Resized(cellWidth, picture.height * cellWidth / picture.width) : picture,
         std::move(caption)});
}

Bitmap ContactSheet::Compose() const {
    glm::ivec2 cellSize(0);
    int captionHeight = 0;
    for (const Cell& cell : cells) {
        cellSize = glm::max(cellSize, glm::ivec2(cell.picture.width, cell.picture.height));
        if (!cell.caption.empty()) captionHeight = kCaptionHeight;
    }
    const glm::ivec2 pitch = cellSize + glm::ivec2(kGap, kGap + captionHeight);
    const int count = static_cast<int>(cells.size());
    const int across = std::max(std::min(columns, count), 1);

    // Rows round up: 7 pictures 3 across need (7 + 2) / 3 = 3. Without pictures the sheet is 8 by
    // 4 pixels of paper.
    Bitmap sheet(across * pitch.x + kGap, (count + across - 1) / across * pitch.y + kGap, kPaper);
    for (int index = 0; index < count; ++index) {
        const glm::ivec2 corner = glm::ivec2(index % across, index / across) * pitch + kGap;
        sheet.Draw(DrawCaption(cells[index].caption, cellSize.x), corner.x, corner.y);
        sheet.Draw(cells[index].picture, corner.x, corner.y + captionHeight);
    }
    return sheet;
}

}  // namespace engine
