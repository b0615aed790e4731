/*
 * Draws each camera's picture in layers: opaque meshes, then the sky behind them, then see-through
 * things from far to near. `BeginFrame` gathers the meshes once for all cameras, and `Draw` picks
 * out those that its view shows. `DrawOnTop` reuses the lists of the latest `Draw`, so it must
 * follow that call for the same view. The visible list points into `meshes`, which must therefore
 * stay unchanged until `EndFrame`.
 */
#include "engine/render/gl/world_pass.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Covers the upper half of the screen, on the far plane.
constexpr std::string_view kSkyVertexSource = R"(
uniform vec3 u_top, u_bottom;
out vec3 v_color;

void main() {
    float height = float(gl_VertexID >> 1);
    gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, height, 1.0, 1.0);
    v_color = mix(u_bottom, u_top, height);
}
)";

constexpr std::string_view kSkyFragmentSource = R"(
in vec3 v_color;
out vec4 o_color;

void main() { o_color = vec4(v_color, 1.0); }
)";

// A see-through mesh, quad or guest, waiting for its turn.
struct Layer {
    int sortingOrder = 0;
    float depth = 0;
    // Exactly one of these three pointers is set, and it tells what kind of layer this is.
    const MeshDraw* mesh = nullptr;
    const Quad* quad = nullptr;
    const SeeThroughGuest* guest = nullptr;
};

// Colours come already multiplied by alpha, so the source is added whole: half-clear red (0.5, 0,
// 0, 0.5) over white gives (1, 0.5, 0.5). Depth writes are off so that see-through things do not
// cut holes in each other.
void BlendSeeThrough() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

}  // namespace

WorldPass::WorldPass(Quality quality, SpriteTextures& textures, RenderStats& stats)
    : textures(textures),
      stats(stats),
      store(quality),
      meshPass(quality, textures, stats),
      quadBatch(stats),
      skyProgram("sky", kSkyVertexSource, kSkyFragmentSource) {}

void WorldPass::BeginFrame(const View& shadowViewer) {
    meshes = GatherMeshes(store, batches);
    meshPass.DrawShadows(meshes, Lighting::Current(), shadowViewer);
}

void WorldPass::EndFrame() {
    visibleMeshes.clear();
    meshes.clear();
    store.EndFrame();
}

void WorldPass::Draw(const View& view, std::span<const SeeThroughGuest> guests) {
    visibleMeshes.clear();
    for (const MeshDraw& draw : meshes) {
        if (draw.material->color.a > 0 && view.Shows(draw.layer, draw.bounds)) visibleMeshes.push_back(&draw);
    }
    visibleQuads = GatherQuads(view, textures);
    meshPass.Begin(view, Lighting::Current());
    quadBatch.Begin(view.viewProjection);

    Clear(view);
    DrawOpaque(view, false);
    // Follows the opaque meshes, so that only uncovered pixels are painted. Its depth equals the
    // cleared one and passes thanks to the `GL_LEQUAL` that `DrawOpaque` sets.
    if (!view.camera.isOverlay && !view.camera.background) DrawSky();
    DrawSeeThrough(view, false, guests);
}

void WorldPass::DrawOnTop(const View& view) {
    // Meshes on top need fresh depths: nothing drawn earlier may hide them, yet they must hide
    // each other. Without any, turning the test off spares the clear, and the next `DrawOpaque`
    // turns it on again.
    if (std::ranges::any_of(visibleMeshes,
                            [](const MeshDraw* draw) { return draw->material->alwaysOnTop; })) {
        // A depth clear obeys the depth mask, which see-through drawing leaves off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawOpaque(view, true);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    DrawSeeThrough(view, true);
}

void WorldPass::Clear(const View& view) const {
    // Without a background of its own, the target is filled with the sky's lower colour, since
    // `DrawSky` covers just the upper half.
    const Color color = view.camera.background.value_or(Lighting::Current().skyBottom);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(view.camera.isOverlay ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

void WorldPass::DrawOpaque(const View& view, bool onTop) {
    std::vector<std::pair<float, const MeshDraw*>> queue;
    for (const MeshDraw* draw : visibleMeshes) {
        if (draw->material->IsSeeThrough() || draw->material->alwaysOnTop != onTop) continue;
        // By the far end, so that floors and walls come after whatever hides parts of them.
        queue.emplace_back(view.DepthOf(draw->bounds.Centre()) + glm::length(draw->bounds.Size()) / 2, draw);
    }
    std::ranges::sort(queue);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    for (const auto& [depth, draw] : queue) meshPass.Draw(*draw);
}

void WorldPass::DrawSky() {
    skyProgram.Use();
    skyProgram.Set("u_top", Lighting::Current().skyTop.Rgb());
    skyProgram.Set("u_bottom", Lighting::Current().skyBottom.Rgb());
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices.Id());
    // The vertices have no attributes. Numbers 0 to 3 give the corners (-1, 0), (1, 0), (-1, 1)
    // and (1, 1).
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    stats.CountDraw(2);
}

void WorldPass::DrawSeeThrough(const View& view, bool onTop, std::span<const SeeThroughGuest> guests) {
    std::vector<Layer> layers;
    for (const MeshDraw* draw : visibleMeshes) {
        if (!draw->material->IsSeeThrough() || draw->material->alwaysOnTop != onTop) continue;
        layers.push_back({0, view.DepthOf(draw->bounds.Centre()), draw});
    }
    for (const QuadDraw& draw : visibleQuads) {
        if (draw.alwaysOnTop != onTop) continue;
        layers.push_back({draw.sortingOrder, view.DepthOf(draw.quad.centre), nullptr, &draw.quad});
    }
    for (const SeeThroughGuest& guest : guests) layers.push_back({0, guest.depth, nullptr, nullptr, &guest});
    // Lower sorting orders come first, and within one order the farthest. Order 0 at 9 m, then
    // order 0 at 3 m, then order 1 at 20 m. Equal ones keep the order in which they were listed:
    // meshes, quads, guests.
    std::ranges::stable_sort(layers, {},
                             [](const Layer& layer) { return std::pair(layer.sortingOrder, -layer.depth); });

    BlendSeeThrough();
    for (const Layer& layer : layers) {
        if (layer.quad) {
            quadBatch.Add(*layer.quad);
            continue;
        }
        // Quads still waiting lie behind this layer, so they must reach the target before it.
        quadBatch.Flush();
        if (layer.mesh) {
            meshPass.Draw(*layer.mesh);
        } else {
            layer.guest->draw();
            // A guest may leave other blending and depth writes behind.
            BlendSeeThrough();
        }
    }
    quadBatch.Flush();
}

}  // namespace engine::gl
