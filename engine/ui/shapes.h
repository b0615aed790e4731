#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {

// A filled outline with smooth edges: arrows, rays, cones. The whole outline must be in sight of `hub`.
class Polygon : public Graphic {
public:
    // Anticlockwise, in the object's own space.
    std::vector<Vec2> points;
    Vec2 hub;
    // The colour runs from `color` at the hub to this at the outline.
    std::optional<Color> rimColor;

    void Paint(Painter& painter, const Box& bounds) const override;
};

// Makes a child with a polygon whose hub is the mean of its points.
Polygon& AddPolygon(Object& parent, std::string name, const Placement& placement, std::vector<Vec2> points,
                    Color color);

// Draws triangles that its owner supplies, in the object's own space.
class TriangleList : public Graphic {
public:
    struct Batch {
        std::vector<PaintVertex> vertices;
        std::vector<std::uint32_t> indices;
        // Texture coordinates are the sprite's, (0, 0) at its bottom left. Empty for plain colours.
        Sprite texture;
        std::optional<Box> clip;
    };

    std::vector<Batch> batches;

    void Paint(Painter& painter, const Box& bounds) const override;
};

}  // namespace engine
