#include "framework/core/common/extensions.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/render/bitmap.h"

namespace framework {
namespace {

// A bitmap's rows run from the top; `bottom` counts from the bottom.
void WritePixels(engine::Bitmap& target, const engine::Bitmap& source, int left, int bottom) {
    const int top = target.height - bottom - source.height;
    for (int y = std::max(0, -top); y < source.height && top + y < target.height; ++y) {
        for (int x = 0; x < source.width && left + x < target.width; ++x) {
            target.Set(left + x, top + y, source.At(x, y));
        }
    }
}

}  // namespace

void Extensions::CopyToClipboard(std::string_view text) {
    engine::Device::CopyToClipboard(text);
}

void Extensions::CombineTextures(engine::Bitmap& combined, const engine::Bitmap& first,
                                 const engine::Bitmap& second) {
    const int width = std::max(first.width, second.width);
    WritePixels(combined, first, (width - first.width) / 2, second.height - 1);
    WritePixels(combined, second, (width - second.width) / 2, 0);
}

}  // namespace framework
