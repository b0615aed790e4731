#pragma once

#include "engine/core/maths.h"

namespace engine {

// An upright rectangle given by two corners, y up.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    // The point at a share of the width and the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }

    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool operator==(const Box&) const = default;
};

}  // namespace engine
