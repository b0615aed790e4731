#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/render/sprite.h"

namespace engine {

// Looks along its object's z axis.
//
// Scenes are framed for a 9:16 screen. On a taller one, a camera keeps that frame's width and sees more above
// and below. Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of
// both is the distance in front of the camera, in metres.
class Camera : public Behaviour {
public:
    static constexpr float kDesignAspect = 9.0f / 16.0f;

    // The enabled camera that draws the screen, or null. Of several, the one that was enabled last.
    static Camera* Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    float fieldOfView = 40;  // Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  // Half the height of the view, in metres.
    float nearClip = 0.2f;
    float farClip = 200;
    LayerMask cullingMask = kAllLayers;  // One bit for each layer that it draws.
    // When set, it stands in for the sky. With a target texture it may be clear.
    std::optional<Color> background;

    // An overlay camera draws only from the main camera's stack, over its picture, in stack order.
    bool isOverlay = false;
    std::vector<Ref<Camera>> overlayStack;
    // A `Sprite::RenderTexture` to draw into, each frame, instead of the screen.
    Sprite targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Half the size of the view: at one metre or, when orthographic, at any distance.
    Vec2 HalfExtent() const;
};

}  // namespace engine
