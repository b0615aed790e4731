/*
 * Holds a picture as rows of four bytes a pixel, with the colours already multiplied by alpha. Set
 * and At convert from and to plain colours, and Draw and Resized work on the multiplied bytes
 * directly. PNG files hold plain colours, so SavePng divides by alpha and LoadPng multiplies
 * again; low alphas lose some colour precision on the way.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/platform/atomic_write.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// Adding a half rounds to the nearest byte: 0.5 gives 127.5, which becomes 128 rather than 127.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height), bytes(Offset(0, height)) {
    // The bytes start at zero, which already is full transparency.
    if (fill.a <= 0) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    // Avoids dividing by zero; a pixel with no alpha has no colour to recover.
    if (pixel[kAlpha] == 0) return {0, 0, 0, 0};
    const float alpha = pixel[kAlpha];
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

void Bitmap::Set(int x, int y, Color color) {
    // Clamped before it multiplies the colours, or an alpha of 2 would double them.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    std::uint8_t* pixel = Pixel(x, y);
    pixel[0] = ToByte(color.r * alpha);
    pixel[1] = ToByte(color.g * alpha);
    pixel[2] = ToByte(color.b * alpha);
    pixel[kAlpha] = ToByte(alpha);
}

void Bitmap::Draw(const Bitmap& picture, int left, int top) {
    // The bounds cover only the overlap, so a picture may hang over any edge, or miss the bitmap
    // altogether.
    for (int y = std::max(top, 0); y < std::min(top + picture.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + picture.width, width); ++x) {
            const std::uint8_t* over = picture.Pixel(x - left, y - top);
            std::uint8_t* under = Pixel(x, y);
            for (int channel = 0; channel < kChannels; ++channel) {
                // The upper pixel covers its share and the lower one shows through the rest.
                // Half-covering white over opaque white gives 128 + 255 * 127 / 255 = 255. The cap
                // below catches colour bytes larger than their alpha, which would otherwise wrap
                // round.
                const int sum = over[channel] + under[channel] * (255 - over[kAlpha]) / 255;
                under[channel] = static_cast<std::uint8_t>(std::min(sum, 255));
            }
        }
    }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    // Averaging multiplied colours keeps transparent pixels from tinting the edges of opaque ones.
    // The zero strides mean that rows follow each other without gaps.
    stbir_resize_uint8(bytes.data(), width, height, 0, resized.bytes.data(), newWidth, newHeight, 0,
                       kChannels);
    return resized;
}

void Bitmap::FlipRows() {
    // Stops at the middle: of five rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(Pixel(0, y), Pixel(0, y) + width * kChannels, Pixel(0, height - 1 - y));
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> plain = bytes;
    for (std::size_t i = 0; i < plain.size(); i += kChannels) {
        const int alpha = plain[i + kAlpha];
        // Zero cannot be divided by, and at 255 the plain and multiplied colours are equal.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < kAlpha; ++channel) {
            plain[i + channel] = static_cast<std::uint8_t>(std::min(plain[i + channel] * 255 / alpha, 255));
        }
    }

    // Encoded in memory first, so a failure to encode leaves the file on disk untouched.
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Trying all five filters on every row would take longer than drawing the picture.
    constexpr int kFilterOnLeftPixel = 1;
    // A global of the library, so it stays in force for later PNGs, too.
    stbi_write_force_png_filter = kFilterOnLeftPixel;
    if (stbi_write_png_to_func(append, &png, width, height, kChannels, plain.data(), 0) == 0)
        throw std::runtime_error(fmt::format("Cannot encode {} as a PNG", file.string()));
    // Replaced whole, so a link at the picture's name is never written through.
    try {
        RemoveTemporariesLeftBeside(file);
        WriteFileAtomically(file, png);
    } catch (const std::system_error&) {
        throw std::runtime_error(fmt::format("Cannot write {}: choose a writable folder", file.string()));
    }
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Asks for four channels whatever the file has; a picture without alpha comes back opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> plain(
        stbi_load(file.c_str(), &width, &height, &channelsInFile, kChannels), stbi_image_free);
    if (!plain)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), stbi_failure_reason()));

    Bitmap picture(width, height);
    for (std::size_t i = 0; i < picture.bytes.size(); i += kChannels) {
        const int alpha = plain.get()[i + kAlpha];
        for (int channel = 0; channel < kAlpha; ++channel) {
            picture.bytes[i + channel] =
                static_cast<std::uint8_t>((plain.get()[i + channel] * alpha + 127) / 255);
        }
        picture.bytes[i + kAlpha] = static_cast<std::uint8_t>(alpha);
    }
    return picture;
}

}  // namespace engine
