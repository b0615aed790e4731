#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

struct Bitmap;

enum class EmojiBorder { White, None };

// Names a picture. It is a cheap value: pixels exist only once a renderer has drawn it.
// Sprites with one key are equal and share a texture. An unset sprite draws as plain white.
class Sprite {
public:
    // Gives the colour at a point; (0, 0) is the bottom left corner and (1, 1) the top right.
    using Painter = std::function<Color(Vec2 uv)>;

    Sprite() = default;

    // A square picture of one emoji. Of a text, only the first code point counts.
    static Sprite Emoji(char32_t codePoint, EmojiBorder border = EmojiBorder::White);
    static Sprite Emoji(std::string_view utf8, EmojiBorder border = EmojiBorder::White);
    // The key must name everything that the painter depends on. The painter runs later: capture by value.
    static Sprite Painted(std::string key, int width, int height, Painter painter);
    // As `Painted`, for a picture that is put together whole, from other sprites' `Pixels` for instance.
    static Sprite Composed(std::string key, int width, int height, std::function<Bitmap()> compose);
    // A new picture for a camera to draw into; see `Camera::targetTexture`.
    static Sprite RenderTexture(int width, int height);

    // White shapes, to be tinted: a disc with a crisp edge, and one that fades from its centre.
    static Sprite Disc();
    static Sprite Glow();

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite& other) const { return source == other.source || Key() == other.Key(); }

    const std::string& Key() const;
    int Width() const;
    int Height() const;
    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    bool IsRenderTexture() const;

    // Draws the picture anew; a render texture comes out clear. Throws when the emoji font is missing.
    Bitmap Pixels() const;

private:
    struct Source;

    std::shared_ptr<const Source> source;
};

}  // namespace engine
