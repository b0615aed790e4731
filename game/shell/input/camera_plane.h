#pragma once

#include "engine/render/camera.h"

// Points on a plane that faces a camera at some depth.
class CameraPlane {
public:
    static engine::Vec3 ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                                const engine::Vec3& screenCoord);
    static engine::Vec3 ViewportToWorldPlanePoint(const engine::Camera& theCamera, float zDepth,
                                                  const engine::Vec2& viewportCord);
    // The angles from the camera's axis to a viewport point, sideways and upwards, in radians.
    static engine::Vec2 ViewportPointToAngle(const engine::Camera& cam, const engine::Vec2& ViewportCord);
    static float CameraToPointDepth(const engine::Camera& cam, const engine::Vec3& point);
    // The angle whose tangent is that share of the given angle's, in degrees.
    static float AngleProportion(float angle, float proportion);
};
