/*
 * Maps screen pixels to world points by way of viewport shares, angles from the camera's axis and
 * camera-local coordinates. Depth is measured along that axis, not along the ray to the point.
 */
#include "game/shell/input/camera_plane.h"

#include <cmath>

#include "engine/core/object.h"

using namespace engine;

Vec3 CameraPlane::ScreenToWorldPlanePoint(const Camera& camera, float zDepth, const Vec3& screenCoord) {
    return ViewportToWorldPlanePoint(camera, zDepth, Vec2(screenCoord) / camera.PixelSize());
}

Vec3 CameraPlane::ViewportToWorldPlanePoint(const Camera& theCamera, float zDepth, const Vec2& viewportCord) {
    const Vec2 angles = ViewportPointToAngle(theCamera, viewportCord);
    return theCamera.GetObject().TransformPoint({glm::tan(angles) * zDepth, zDepth});
}

Vec2 CameraPlane::ViewportPointToAngle(const Camera& cam, const Vec2& ViewportCord) {
    // From the projection, since on a tall screen the camera sees more than its field of view says.
    const Mat4 projection = cam.ProjectionMatrix();
    const Vec2 tangentOfHalfField{1 / projection[0][0], 1 / projection[1][1]};
    // Viewport 0 to 1 becomes -1 to 1, so the centre, 0.5, gives an angle of 0.
    return glm::atan(tangentOfHalfField * (2.0f * ViewportCord - 1.0f));
}

float CameraPlane::CameraToPointDepth(const Camera& cam, const Vec3& point) {
    return cam.GetObject().InverseTransformPoint(point).z;
}

float CameraPlane::AngleProportion(float angle, float proportion) {
    // For 45 degrees and a proportion of 0.5, the tangent 1 becomes 0.5, which gives about 26.6
    // degrees.
    return glm::degrees(std::atan(std::tan(glm::radians(angle)) * proportion));
}
