#pragma once

#include <string_view>

namespace engine {
struct Bitmap;
}

namespace framework {

class Extensions {
public:
    static void CopyToClipboard(std::string_view text);
    // Writes `second` at the bottom of `combined` and `first` above it, the narrower one centred. They share
    // one row, in which `second` wins. What does not fit is cut off.
    static void CombineTextures(engine::Bitmap& combined, const engine::Bitmap& first,
                                const engine::Bitmap& second);
};

}  // namespace framework
