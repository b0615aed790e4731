#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/bitmap.h"
#include "engine/render/quality.h"
#include "engine/render/render_stats.h"

namespace engine {

// Draws the running application's scenes and changes nothing in them.
//
// It needs a current OpenGL ES 3 context (a `Window` or an `OffscreenContext`) for all its life.
class Renderer {
public:
    // Without a quality, it takes `Fast` under software rendering and `Full` on a GPU.
    // Throws std::runtime_error, naming the remedy, when a font is missing.
    explicit Renderer(std::optional<Quality> quality = std::nullopt);
    ~Renderer();

    // Draws a frame of the size of the `Screen`, first building the meshes and textures that are new.
    // Throws std::runtime_error when a surface shader does not compile.
    void Draw();
    // Queues uses of the mesh shaders, in the words of `gl::ToText`, to be drawn off screen in the frames
    // that the interface covers, a few at a time, so that the frames that show a level compile nothing. A use
    // that this renderer cannot read is logged and passed over.
    void Prepare(const std::vector<std::string>& shaderUses);
    // The uses that a frame drew before they were prepared, in the order met.
    std::vector<std::string> ColdShaderUses() const;
    // All the uses that the frames drew, in the order met: what a level's list of uses to prepare should
    // hold.
    std::vector<std::string> DrawnShaderUses() const;
    // Whether `Prepare` can read that use.
    static bool CanPrepare(std::string_view shaderUse);
    // Waits until the frame is really finished: for timing.
    void Finish() const;
    // The frame last drawn.
    Bitmap Capture() const;
    // Copies that frame to the middle of a window of this many pixels, with dark bars where it does not
    // reach.
    void Present(glm::ivec2 windowSize) const;

    const RenderStats& Stats() const;
    Quality GetQuality() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace engine
