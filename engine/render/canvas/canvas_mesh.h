#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/text/glyph_atlas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/painter.h"

namespace engine {

// Each has a shader of its own: a software renderer pays for every branch of a shared one.
enum class CanvasShading { Opaque, Flat, Box, Glyph, Sprite };

struct CanvasVertex {
    Vec4 position;
    // Premultiplied by alpha.
    Vec4 color;
    // Texture coordinates or, for a box, the offset from its centre; then the width of its rim.
    Vec3 surface;
    // For a box: half its size, its radius and its blur. For a glyph: the field's value at its edge.
    Vec4 shape;
};

// Turns graphics into triangles, gathered into as few batches as their overlaps allow. Needs no OpenGL.
class CanvasMesh final : public Painter {
public:
    struct Style {
        CanvasShading shading = CanvasShading::Flat;
        std::uint32_t texture = 0;
        Box clip = kWholeScreen;
        bool depthTested = false;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::vector<std::uint32_t> indices;
        // The parts of the screen that it draws on.
        std::vector<Box> areas;
    };

    struct SpriteRegion {
        std::uint32_t texture = 0;
        Box uv;
    };

    explicit CanvasMesh(std::function<SpriteRegion(const Sprite&)> finder) : findSprite(std::move(finder)) {}

    void Clear();
    void Add(const PlacedGraphic& placed);

    const std::vector<CanvasVertex>& Vertices() const { return vertexData; }
    const std::vector<Batch>& Batches() const { return batches; }
    const GlyphAtlas& Atlas() const { return atlas; }

    float Opacity() const override { return state.alpha; }
    void DrawBox(const RoundedBox& shape) override;
    void DrawSprite(const Sprite& sprite, const Box& box, const Box& shown, Color tint) override;
    void DrawGlyph(char32_t character, Vec2 pen, float size, float thickening, Color color) override;
    void DrawTriangles(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                       const Sprite& texture, const Box* clip) override;

private:
    struct Quad {
        Box box;
        Box surface;
        Color top;
        Color bottom;
        Vec4 shape;
        float rim = 0;
    };

    void AddQuad(CanvasShading shading, std::uint32_t texture, const Quad& quad);
    // The batch that something drawn on `area` joins; null if none of it can be seen.
    Batch* BatchFor(const Style& style, const Box& area);
    Vec4 Faded(Color color) const;

    std::function<SpriteRegion(const Sprite&)> findSprite;
    GlyphAtlas atlas;
    std::vector<CanvasVertex> vertexData;
    std::vector<Batch> batches;
    CanvasState state;
    bool depthTested = false;
};

}  // namespace engine
