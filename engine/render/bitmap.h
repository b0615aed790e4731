#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A picture in memory: rows from the top, four bytes a pixel, colours already multiplied by alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    std::uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }
    // `At` and `Set` speak in ordinary colours, not multiplied ones.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    // Lays another picture over this one, its top left corner at (left, top). What does not fit is cut off.
    void Draw(const Bitmap& picture, int left, int top);
    Bitmap Resized(int newWidth, int newHeight) const;
    void FlipRows();

    // Makes the folder if need be. Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    // Throws std::runtime_error when the file cannot be read.
    static Bitmap LoadPng(const std::filesystem::path& file);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace engine
