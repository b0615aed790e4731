#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

// Switches between a level's virtual cameras, which its mini-game knows by their positions in the list.
class CameraController : public engine::Behaviour {
public:
    static inline engine::Ref<CameraController> current;

    std::vector<engine::Ref<engine::VirtualCamera>> virtualCameras;

    // Both throw for a position outside the list.
    void ChangeCamera(int cameraNum);
    void ChangeMultipleCamera(int cameraNum1, int cameranum2);

private:
    void Awake() override { current = this; }
};
