#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/roster.h"
#include "engine/platform/screen.h"
#include "engine/render/canvas/canvas_pass.h"
#include "engine/render/emoji.h"
#include "engine/render/freeze_frame.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/text/font.h"

namespace engine {
namespace {

constexpr Vec3 kBlankColor{0.11f, 0.06f, 0.19f};
// Warming one shader use can take a tenth of a second under software rendering; after this long, the rest
// wait for the next frame, so that the loading screen still moves.
constexpr std::chrono::milliseconds kWarmUpPerFrame{30};

bool IsSoftwareRendering() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    constexpr std::string_view kMarks[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(kMarks, [&](std::string_view mark) { return name.find(mark) != name.npos; });
}

// A software renderer frees and allocates megabytes each frame. By default they would go back to the system
// every time, and faulting them in again takes half of the frame.
void KeepFreedMemory() {
    constexpr int kThresholdBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kThresholdBytes);
}

std::vector<std::string> Texts(const std::vector<gl::ShaderUse>& uses) {
    std::vector<std::string> texts;
    for (const gl::ShaderUse& use : uses) texts.push_back(gl::ToText(use));
    return texts;
}

void ClearToBlank() {
    glClearColor(kBlankColor.r, kBlankColor.g, kBlankColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A target for a camera, with the multisampled one in which it is drawn at full quality.
struct Picture {
    Picture(glm::ivec2 size, Quality quality) : plain(size, 0) {
        if (quality == Quality::Full) multisampled.emplace(size, kFullQualitySamples);
    }

    gl::RenderTarget plain;
    std::optional<gl::RenderTarget> multisampled;
};

}  // namespace

struct Renderer::Passes : Trackable {
    using PictureSize = std::pair<int, int>;

    explicit Passes(Quality quality) : quality(quality), world(quality, textures, stats) {
        Resources::OnReleaseUnused().Add(*this, [this] { ReleaseUnused(); });
    }

    // Between levels. What the last one left behind goes back to the system, gaps inside the heap included.
    void ReleaseUnused() {
        textures.ReleaseUnused();
        malloc_trim(0);
    }

    void DrawFrame() {
        stats = {};
        FillFreezeFrame();
        const glm::ivec2 size = Screen::Size();
        if (!screen || screen->plain.Size() != size) screen.emplace(size, quality);

        const Camera* main = Camera::Main();
        const auto& cameras = Roster<Camera>::All();
        if (!cameras.empty()) world.BeginFrame(View(main ? *main : *cameras.front()));
        std::set<PictureSize> sizesDrawn;
        for (const Camera* camera : cameras) {
            if (camera->targetTexture.IsRenderTexture()) sizesDrawn.insert(DrawToTexture(*camera));
        }
        // Cameras that draw into textures come and go with their levels.
        std::erase_if(texturePictures, [&](const auto& entry) { return !sizesDrawn.contains(entry.first); });
        DrawScreen(main);

        world.EndFrame();
        textures.EndFrame();
    }

    // The screen's target still holds the frame before this one.
    void FillFreezeFrame() {
        const Sprite& wanted = FreezeFrame::Latest();
        if (wanted == frozen) return;
        frozen = wanted;
        if (screen && wanted) screen->plain.CopyToTexture(textures.Find(wanted).texture);
    }

    void DrawScreen(const Camera* main) {
        const ScreenGraphics interface = VisibleScreenGraphics();
        if (main && !interface.coversScreen) {
            DrawInto(*screen, *main);
        } else {
            screen->plain.Bind();
            ClearToBlank();
        }

        const auto& graphics = interface.graphics;
        const auto topmost = std::ranges::partition_point(graphics, [](const PlacedGraphic& placed) {
            return placed.canvas->sortOrder < sort_order::kAboveOverlayCameras;
        });
        canvases.Draw({graphics.begin(), topmost}, stats);
        if (main) DrawOverlays(*main);
        canvases.Draw({topmost, graphics.end()}, stats);
    }

    void DrawOverlays(const Camera& main) {
        for (const Ref<Camera>& overlay : main.overlayStack) {
            if (overlay && overlay->IsLive()) DrawCamera(*overlay);
        }
    }

    PictureSize DrawToTexture(const Camera& camera) {
        const glm::ivec2 size = camera.PixelSize();
        const PictureSize key{size.x, size.y};
        Picture& picture = texturePictures.try_emplace(key, size, quality).first->second;
        DrawInto(picture, camera);
        picture.plain.CopyToTexture(textures.Find(camera.targetTexture).texture);
        return key;
    }

    // Leaves the picture's plain target bound.
    void DrawInto(const Picture& picture, const Camera& camera) {
        (picture.multisampled ? *picture.multisampled : picture.plain).Bind();
        DrawCamera(camera);
        if (picture.multisampled) picture.multisampled->CopyTo(picture.plain.Id());
        picture.plain.Bind();
    }

    void DrawCamera(const Camera& camera) {
        const View view(camera);
        auto graphics = VisibleWorldGraphics({view.viewProjection, view.camera.GetObject().Rotation()});
        std::erase_if(graphics, [&](const PlacedGraphic& placed) {
            return !view.camera.Sees(placed.canvas->GetObject().layer);
        });
        world.Draw(view, WorldCanvasGuests(view, graphics));
        world.DrawOnTop(view);
    }

    // Each world canvas is see-through, and takes its turn among the particles and sprites by its depth.
    std::vector<gl::SeeThroughGuest> WorldCanvasGuests(const View& view,
                                                       std::span<const PlacedGraphic> graphics) {
        std::vector<gl::SeeThroughGuest> guests;
        for (auto first = graphics.begin(); first != graphics.end();) {
            const Canvas* canvas = first->canvas;
            const auto end = std::find_if(first, graphics.end(), [canvas](const PlacedGraphic& placed) {
                return placed.canvas != canvas;
            });
            const std::span<const PlacedGraphic> own(first, end);
            guests.push_back(
                {view.DepthOf(canvas->GetObject().Position()), [this, own] { canvases.Draw(own, stats); }});
            first = end;
        }
        return guests;
    }

    // Only while the interface hides the world, where the time it takes shows as loading; but not in the
    // first frame that it hides, so that a loading screen shows as soon as it can.
    void WarmShaders() {
        const bool isCovered = VisibleScreenGraphics().coversScreen;
        const bool wasCoveredBefore = std::exchange(wasCovered, isCovered);
        if (toWarm.empty() || !isCovered || !wasCoveredBefore) return;
        const auto start = std::chrono::steady_clock::now();
        while (!toWarm.empty() && std::chrono::steady_clock::now() - start < kWarmUpPerFrame) {
            world.Warm(toWarm.front());
            toWarm.pop_front();
        }
    }

    Quality quality;
    RenderStats stats;
    gl::SpriteTextures textures;
    gl::WorldPass world;
    CanvasPass canvases{textures};
    std::optional<Picture> screen;
    Sprite frozen;
    std::map<PictureSize, Picture> texturePictures;
    std::deque<gl::ShaderUse> toWarm;
    bool wasCovered = false;
};

Renderer::Renderer(std::optional<Quality> quality) {
    RequireEmojiFont();
    font::Require();
    const bool inSoftware = IsSoftwareRendering();
    if (inSoftware) KeepFreedMemory();
    passes = std::make_unique<Passes>(quality.value_or(inSoftware ? Quality::Fast : Quality::Full));
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    passes->WarmShaders();
    passes->DrawFrame();
}

void Renderer::Prepare(const std::vector<std::string>& shaderUses) {
    for (const std::string& text : shaderUses) {
        if (const std::optional<gl::ShaderUse> use = gl::ParseShaderUse(text)) {
            passes->toWarm.push_back(*use);
        } else {
            Log::Warning("The renderer cannot prepare the shader use \"{}\"", text);
        }
    }
}

std::vector<std::string> Renderer::ColdShaderUses() const {
    return Texts(passes->world.ColdShaderUses());
}

std::vector<std::string> Renderer::DrawnShaderUses() const {
    return Texts(passes->world.DrawnShaderUses());
}

bool Renderer::CanPrepare(std::string_view shaderUse) {
    return gl::ParseShaderUse(shaderUse).has_value();
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::Capture() const {
    return passes->screen ? passes->screen->plain.Read() : Bitmap();
}

void Renderer::Present(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 size = passes->screen ? passes->screen->plain.Size() : glm::ivec2(0);
    if (size != windowSize) ClearToBlank();
    if (passes->screen) passes->screen->plain.CopyTo(0, (windowSize - size) / 2);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const RenderStats& Renderer::Stats() const {
    return passes->stats;
}

Quality Renderer::GetQuality() const {
    return passes->quality;
}

}  // namespace engine
