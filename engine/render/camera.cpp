/*
 * Converts between world, viewport and screen points and builds the drawing matrices. `HalfExtent`
 * is where field, size and aspect meet; the projection, the point conversions and the rays all
 * rest on it, so that what is drawn and what is picked agree. Enabling a camera puts it in the
 * roster that `Main` searches.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// At 180 degrees the tangent in `HalfExtent` would blow up, and at 0 the view would have no width
// to divide by.
constexpr float kNarrowestField = 1;
constexpr float kWidestField = 170;

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        if (!camera->isOverlay && !camera->targetTexture) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture.Width(), targetTexture.Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const {
    const float halfField = glm::radians(std::clamp(fieldOfView, kNarrowestField, kWidestField)) / 2;
    const float aspect = Aspect();
    float halfHeight = orthographic ? orthographicSize : std::tan(halfField);
    // A screen of 1080 by 2160 has aspect 0.5, so a half height of 5 grows by 0.5625 / 0.5 to
    // 5.625 and the half width stays 2.8125.
    if (!targetTexture && aspect < kDesignAspect) halfHeight *= kDesignAspect / aspect;
    return {halfHeight * aspect, halfHeight};
}

Mat4 Camera::ViewMatrix() const {
    return glm::mat4_cast(glm::conjugate(GetObject().Rotation())) *
           glm::translate(Mat4(1), -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Vec2 atNear = half * nearClip;
    return glm::frustum(-atNear.x, atNear.x, -atNear.y, atNear.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local(ViewMatrix() * Vec4(point, 1));
    // In perspective, a point behind the camera has a negative z, which mirrors x and y: check z
    // before using them.
    const float spread = orthographic || local.z == 0 ? 1 : local.z;
    return {Vec2(local) / (HalfExtent() * spread) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const float spread = orthographic ? 1 : point.z;
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent() * spread, point.z);
    return GetObject().Position() + GetObject().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays run parallel, hence no slope.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtent();
    return {ViewportToWorldPoint({point, nearClip}), GetObject().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

}  // namespace engine
