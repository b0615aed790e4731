/*
 * Works out a camera's data for one frame: the product of its matrices, the six planes that bound
 * its view, and its axes and position from the inverted view matrix.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const MeshBounds& box) const {
    const Vec4 centre(box.Centre(), 1);
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The second term is the box's reach along the plane's normal, so a box fails when even
        // its foremost corner lies behind.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

View::View(const Camera& camera)
    : camera(camera),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      frustum(viewProjection) {
    const Mat4 pose = glm::inverse(camera.ViewMatrix());
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    eye = pose[3];
}

}  // namespace engine
