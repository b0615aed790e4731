#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

// The side of every emoji's picture, in pixels. It leaves room for the border.
constexpr int kEmojiSize = 160;

// Throws std::runtime_error, naming the package to install, when the emoji font is missing.
void RequireEmojiFont();

// An emoji that the font lacks is logged as an error and drawn as a question mark.
Bitmap DrawEmoji(char32_t codePoint, EmojiBorder border);

}  // namespace engine
