/*
 * Collects what graphics paint into one vertex list and a list of batches that index into it.
 * `Add` stores the canvas state and then lets the graphic call back into the `Draw` methods, which
 * rely on that state for transform, clip and opacity. They go through `BatchFor`, which drops what
 * is out of sight and picks a batch that keeps the painting order intact.
 */
#include "engine/render/canvas/canvas_mesh.h"

#include <algorithm>

namespace engine {
namespace {

// Room around a box, in canvas units, for its edge to fade out in.
constexpr float kEdgeRoom = 1.5f;
// A glyph's field beyond its outline draws nothing; this much of it, in ems, is kept for the soft edge.
constexpr float kGlyphEdgeRoom = 0.06f;

bool DrawsOn(const CanvasMesh::Batch& batch, const Box& area) {
    return std::ranges::any_of(batch.areas, [&](const Box& drawn) { return drawn.Overlaps(area); });
}

}  // namespace

void CanvasMesh::Clear() {
    vertexData.clear();
    batches.clear();
}

void CanvasMesh::Add(const PlacedGraphic& placed) {
    state = placed.state;
    depthTested = placed.canvas->space == CanvasSpace::World && !placed.canvas->alwaysOnTop;
    placed.graphic->Paint(*this, placed.bounds);
}

void CanvasMesh::DrawBox(const RoundedBox& shape) {
    if (shape.box.IsEmpty()) return;
    // The x axis must not lead up or down the screen, nor the y axis sideways. Otherwise the edges
    // may slant and need the box shader's soft edge.
    const bool isUpright = state.toClip[0].y == 0 && state.toClip[1].x == 0;
    if (shape.radius <= 0 && shape.blur <= 0 && shape.rim <= 0 && isUpright) {
        // Both ends of the gradient must be solid, since one see-through end needs blending.
        const bool isOpaque = state.alpha * std::min(shape.top.a, shape.bottom.a) >= 1;
        AddQuad(isOpaque ? CanvasShading::Opaque : CanvasShading::Flat, 0,
                {.box = shape.box, .top = shape.top, .bottom = shape.bottom});
        return;
    }
    const Vec2 half = shape.box.Size() / 2.0f;
    const Box padded = shape.box.Grown(shape.blur + kEdgeRoom);
    // Without a rim, its width is set so large that no hollow middle appears: a box of 100 by 40
    // without blur gets 2 * (50 + 20) = 140, while its centre is only 20 from an edge.
    AddQuad(CanvasShading::Box, 0,
            {.box = padded,
             .surface = padded.Moved(-shape.box.Centre()),
             .top = shape.top,
             .bottom = shape.bottom,
             .shape = {half, std::min({shape.radius, half.x, half.y}), shape.blur},
             .rim = shape.rim > 0 ? shape.rim : 2 * (half.x + half.y + shape.blur)});
}

void CanvasMesh::DrawSprite(const Sprite& sprite, const Box& box, const Box& shown, Color tint) {
    const SpriteRegion region = findSprite(sprite);
    // The same fractions cut the box and the texture region, so a partly shown sprite is cropped,
    // not squeezed.
    AddQuad(CanvasShading::Sprite, region.texture,
            {.box = {box.At(shown.min), box.At(shown.max)},
             .surface = {region.uv.At(shown.min), region.uv.At(shown.max)},
             .top = tint,
             .bottom = tint});
}

void CanvasMesh::DrawGlyph(char32_t character, Vec2 pen, float size, float thickening, Color color) {
    const GlyphAtlas::Glyph& glyph = atlas.Find(character);
    if (glyph.bounds.IsEmpty()) return;

    // Thickening moves the edge outwards into the field, so less of the margin can be trimmed. The
    // box and its texture area lose the same share.
    const float unused = std::max(0.0f, GlyphAtlas::kSpread - thickening - kGlyphEdgeRoom);
    const Box drawn = glyph.bounds.Grown(-unused);
    const Vec2 inset = unused / glyph.bounds.Size();
    // The edge value falls from 0.5 without thickening to 0 at a full `kSpread`; half of that
    // gives 0.25.
    AddQuad(CanvasShading::Glyph, 0,
            {.box = {pen + drawn.min * size, pen + drawn.max * size},
             .surface = {glyph.uv.At(inset), glyph.uv.At(1.0f - inset)},
             .top = color,
             .bottom = color,
             .shape = Vec4(0.5f - 0.5f * thickening / GlyphAtlas::kSpread, 0, 0, 0)});
}

void CanvasMesh::DrawTriangles(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                               const Sprite& texture, const Box* clip) {
    if (vertices.empty()) return;
    Box extent{vertices.front().position, vertices.front().position};
    for (const PaintVertex& vertex : vertices) {
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    }
    const SpriteRegion region = texture ? findSprite(texture) : SpriteRegion();
    const Style style{.shading = texture ? CanvasShading::Sprite : CanvasShading::Flat,
                      .texture = region.texture,
                      .clip = clip ? state.clip.Intersection(state.DeviceBounds(*clip)) : state.clip,
                      .depthTested = depthTested};
    Batch* batch = BatchFor(style, state.DeviceBounds(extent));
    if (!batch) return;

    const auto first = static_cast<std::uint32_t>(vertexData.size());
    for (const std::uint32_t index : indices) batch->indices.push_back(first + index);
    for (const PaintVertex& vertex : vertices) {
        vertexData.push_back({.position = state.toClip * Vec4(vertex.position, 0, 1),
                              .color = Faded(vertex.color),
                              .surface = Vec3(region.uv.At(vertex.uv), 0)});
    }
}

void CanvasMesh::AddQuad(CanvasShading shading, std::uint32_t texture, const Quad& quad) {
    if (quad.top.a <= 0 && quad.bottom.a <= 0) return;
    Batch* batch = BatchFor({shading, texture, state.clip, depthTested}, state.DeviceBounds(quad.box));
    if (!batch) return;

    const auto first = static_cast<std::uint32_t>(vertexData.size());
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) batch->indices.push_back(first + corner);
    for (const Vec2& corner :
         {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        vertexData.push_back({.position = state.toClip * Vec4(quad.box.At(corner), 0, 1),
                              .color = Faded(corner.y > 0 ? quad.top : quad.bottom),
                              .surface = Vec3(quad.surface.At(corner), quad.rim),
                              .shape = quad.shape});
    }
}

CanvasMesh::Batch* CanvasMesh::BatchFor(const Style& style, const Box& area) {
    const Box seen = area.Intersection(style.clip);
    if (seen.IsEmpty()) return nullptr;

    // Drawing earlier than asked changes nothing as long as no batch in between touches the same pixels.
    auto joined = std::find_if(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
        return batch.style == style || DrawsOn(batch, seen);
    });
    // The search runs from the newest batch back. Say a sprite on the left is followed by text on
    // the right: another sprite on the left, with the same style, joins the first batch, but one
    // that overlaps the text opens a third.
    const bool canJoin = joined != batches.rend() && joined->style == style;
    Batch& batch = canJoin ? *joined : batches.emplace_back(Batch{.style = style});
    batch.areas.push_back(seen);
    // The pointer holds only until the next batch is added, as the vector may move.
    return &batch;
}

// A colour of (1, 0.5, 0) with alpha 0.5, on a canvas at 0.5, becomes (0.25, 0.125, 0, 0.25).
Vec4 CanvasMesh::Faded(Color color) const {
    return Vec4(color.r, color.g, color.b, 1) * std::clamp(color.a * state.alpha, 0.0f, 1.0f);
}

}  // namespace engine
