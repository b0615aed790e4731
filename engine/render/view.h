#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/mesh_data.h"

namespace engine {

// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May say yes for a box just outside a corner, never no for one inside.
    bool Touches(const MeshBounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

// One camera, worked out for one frame.
struct View {
    explicit View(const Camera& camera);

    bool Shows(int layer, const MeshBounds& box) const { return camera.Sees(layer) && frustum.Touches(box); }
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

    const Camera& camera;
    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye, right, up, forward;
};

}  // namespace engine
