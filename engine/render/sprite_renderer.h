#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace engine {

// Shows an unlit picture in the world, centred in its object's x-y plane. It reads the right way round for
// a camera that looks along the object's z axis. Without a sprite it is a plain rectangle.
class SpriteRenderer : public Behaviour {
public:
    // The material's float that says how much of the picture shows, from its left edge: 0 to 1.
    static constexpr std::string_view kFill = "_Fill";

    SpriteRenderer() = default;
    // The width follows from the picture's proportions.
    SpriteRenderer(Sprite picture, float height)
        : sprite(std::move(picture)), size(height * sprite.Aspect(), height) {}

    Sprite sprite;
    Vec2 size{1, 1};  // In metres, before the object's scale.
    // Its colour, additive blending, `alwaysOnTop` and fill count.
    Material material;
    // Turns the picture to the camera; of the object's rotation only its own roll is kept.
    bool billboard = false;
    // Among see-through things, a higher order is drawn later; within one order, the nearer one is.
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
