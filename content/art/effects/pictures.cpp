/*
 * Paints the particle pictures in code, pixel by pixel. Each painter works out a signed distance
 * to its outline, and Inside turns that into soft-edged alpha; further distances and ramps give
 * the shading. Paint wraps a painter as a sprite under a key, so each picture needs a key of its
 * own.
 */
#include "content/art/effects/pictures.h"

#include "engine/render/emoji.h"

namespace art::fx {

using namespace engine;

namespace {

// How much of a pixel lies inside a shape, from its distance to the edge, which is negative inside.
float Inside(float distance) {
    // The picture is 2 units across, so a pixel is 2 / kEmojiSize and the edge fades over one and
    // a half pixels. On the edge itself the result is 0.5.
    constexpr float kPixel = 3.0f / kEmojiSize;
    return Clamp01(0.5f - distance / kPixel);
}

float Circle(Vec2 point, Vec2 centre, float radius) {
    return glm::distance(point, centre) - radius;
}

// The painter's points run from -1 to 1. At an emoji's size, the picture is batched with the emoji.
Sprite Paint(const char* key, Color (*painter)(Vec2)) {
    return Sprite::Painted(key, kEmojiSize, kEmojiSize,
                           [painter](Vec2 uv) { return painter(uv * 2.0f - 1.0f); });
}

float Cloud(Vec2 point) {
    constexpr int kLobes = 7;
    float distance = Circle(point, Vec2(0), 0.6f);
    for (int lobe = 0; lobe < kLobes; ++lobe) {
        const float angle = 2 * kPi * static_cast<float>(lobe) / kLobes;
        // The farthest lobe reaches 0.52 + 0.4 = 0.92, which keeps the outline within the picture.
        const float radius = lobe % 2 == 0 ? 0.4f : 0.33f;
        distance = std::min(distance, Circle(point, Vec2(std::sin(angle), std::cos(angle)) * 0.52f, radius));
    }
    return distance;
}

}  // namespace

Sprite PuffPicture() {
    return Paint("puff", [](Vec2 point) {
        // The second cloud is moved up and to the left, so what it leaves uncovered at the lower
        // right is shaded.
        const float shade = glm::smoothstep(-0.12f, 0.06f, Cloud(point + Vec2(0.08f, -0.2f)));
        return Lerp(Color{}, Color::Hex(0xd9d0ee), shade).WithAlpha(Inside(Cloud(point)));
    });
}

Sprite DropPicture() {
    return Paint("drop", [](Vec2 point) {
        // Circles shrink from the round end to the tip: at y = -0.25, halfway, the radius is 0.3.
        const float along = InverseLerp(0.35f, -0.85f, point.y);
        const float distance =
            Circle(point, {0, glm::mix(0.35f, -0.85f, along)}, glm::mix(0.55f, 0.05f, along));
        const float shine = Inside(Circle(point, {-0.18f, 0.48f}, 0.16f));
        const float body = glm::mix(1.0f, 0.78f, glm::smoothstep(-0.25f, 0.0f, distance));
        return Color{}.Shaded(std::max(body, shine)).WithAlpha(Inside(distance));
    });
}

Sprite TwinklePicture() {
    return Paint("twinkle", [](Vec2 point) {
        // Powers below 1 pull the sides in to make four points: the star reaches about 0.91 along
        // the axes but only 0.26 in x and y on the diagonals.
        const float star = std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f) - 0.95f;
        const float glow = 0.45f * (1 - glm::smoothstep(0.0f, 0.7f, glm::length(point)));
        return Color{}.WithAlpha(std::max(Inside(star * 0.5f), glow));
    });
}

Sprite BanknotePicture() {
    return Paint("banknote", [](Vec2 point) {
        // Doubling x measures the note in its stretched shape, so the circles come out round once
        // it is twice as wide.
        const Vec2 onNote = glm::abs(point) * Vec2(2, 1);
        const float edge = std::max(onNote.x - 1.88f, onNote.y - 0.92f);
        const float marks = std::min(Circle(onNote, Vec2(0), 0.5f), Circle(onNote, {1.15f, 0}, 0.17f));
        const float pale = std::max(Inside(marks), 1 - Inside(edge + 0.18f));
        return Lerp(Color::Hex(0x3cb454), Color::Hex(0xcdf5b8), pale).WithAlpha(Inside(edge));
    });
}

}  // namespace art::fx
