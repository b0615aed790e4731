/*
 * Builds sprites as shared handles to a key, a size and a drawing function that runs later. The
 * factories all end in `Composed`, which only stores the function; `Pixels` runs it anew on each
 * call and fits the result to the declared size. A source without a function marks a render
 * texture, and a sprite without a source acts as one white pixel.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <atomic>
#include <bit>

#include "engine/render/bitmap.h"
#include "engine/render/emoji.h"

namespace engine {
namespace {

// The lead byte's leading ones give the sequence's length, and the mask strips them. F0 9F 98 80
// has four, so its bits 0, 1F, 18 and 0 join to 1F600. ASCII has none and skips the loop; a
// sequence cut short ends with the text.
char32_t FirstCodePoint(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = std::countl_one(lead);
    char32_t codePoint = lead & (0x7f >> length);
    for (int i = 1; i < length && i < std::ssize(utf8); ++i) codePoint = codePoint << 6 | (utf8[i] & 0x3f);
    return codePoint;
}

float DistanceFromCentre(Vec2 uv) {
    return glm::length(uv * 2.0f - 1.0f);
}

}  // namespace

struct Sprite::Source {
    std::string key;
    int width = 1;
    int height = 1;
    std::function<Bitmap()> compose;  // Unset for a render texture.
};

Sprite Sprite::Composed(std::string key, int width, int height, std::function<Bitmap()> compose) {
    Sprite sprite;
    // A side of at least 1 keeps `Aspect` from dividing by zero.
    sprite.source = std::make_shared<Source>(
        Source{std::move(key), std::max(width, 1), std::max(height, 1), std::move(compose)});
    return sprite;
}

Sprite Sprite::Emoji(char32_t codePoint, EmojiBorder border) {
    // The border is part of the key, because sprites with equal keys share one texture.
    const char* kind = border == EmojiBorder::White ? "bordered emoji" : "emoji";
    return Composed(fmt::format("{} {:X}", kind, static_cast<unsigned>(codePoint)), kEmojiSize, kEmojiSize,
                    [=] { return DrawEmoji(codePoint, border); });
}

Sprite Sprite::Emoji(std::string_view utf8, EmojiBorder border) {
    return Emoji(FirstCodePoint(utf8), border);
}

Sprite Sprite::Painted(std::string key, int width, int height, Painter painter) {
    return Composed(std::move(key), width, height, [width, height, painter = std::move(painter)] {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Samples pixel centres and flips y, as row 0 is the top: in a height of 4 it gets
                // 3.5 / 4 = 0.875.
                picture.Set(x, y, painter(Vec2(x + 0.5f, height - y - 0.5f) / Vec2(width, height)));
            }
        }
        return picture;
    });
}

Sprite Sprite::RenderTexture(int width, int height) {
    // The running number gives every render texture its own key, so two of the same size never
    // compare equal.
    static std::atomic<int> count = 0;
    return Composed(fmt::format("render texture {}", ++count), width, height, nullptr);
}

Sprite Sprite::Disc() {
    return Painted("disc", kEmojiSize, kEmojiSize, [](Vec2 uv) {
        return Color{1, 1, 1, 1 - glm::smoothstep(0.94f, 0.97f, DistanceFromCentre(uv))};
    });
}

Sprite Sprite::Glow() {
    return Painted("glow", kEmojiSize, kEmojiSize, [](Vec2 uv) {
        // Squaring softens the outer part: at a distance of 0.485 the fade is 0.5 and the alpha
        // 0.25.
        const float fade = 1 - glm::smoothstep(0.0f, 0.97f, DistanceFromCentre(uv));
        return Color{1, 1, 1, fade * fade};
    });
}

const std::string& Sprite::Key() const {
    static const std::string kNone;
    return source ? source->key : kNone;
}

int Sprite::Width() const {
    return source ? source->width : 1;
}

int Sprite::Height() const {
    return source ? source->height : 1;
}

bool Sprite::IsRenderTexture() const {
    return source && !source->compose;
}

Bitmap Sprite::Pixels() const {
    if (!source) return Bitmap(1, 1, Color{1, 1, 1, 1});
    if (IsRenderTexture()) return Bitmap(Width(), Height());
    Bitmap picture = source->compose();
    const bool fits = picture.width == Width() && picture.height == Height();
    return fits ? picture : picture.Resized(Width(), Height());
}

}  // namespace engine
