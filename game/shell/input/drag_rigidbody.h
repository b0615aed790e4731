#pragma once

#include "game/shell/input/mini_game_controller.h"

namespace engine {
class Rigidbody;
}

// Drags the bodies of the "Interactive" layer on a spring. Every instance handles every touch on its own.
class DragRigidbody : public MiniGames::MiniGameController {
public:
    static constexpr const char* kLayerName = "Interactive";

    float force = 600;
    float damping = 6;
    // Whether dragging is allowed.
    bool check = false;

    // Positions are in pixels; z is ignored.
    void HandleInputBegin(const engine::Vec3& screenPosition);
    void HandleInput(const engine::Vec3& screenPosition);
    void HandleInputEnd(const engine::Vec3& screenPosition);

private:
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override;
    engine::Object& AttachJoint(engine::Rigidbody& body, const engine::Vec3& point) const;

    engine::Ref<engine::Object> jointTrans;
    float dragDepth = 0;
    bool isDrag = false;
};
