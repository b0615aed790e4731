/*
 * Switches every listed camera off before it enables the one or two asked for.
 */
#include "game/shell/camera/camera_controller.h"

void CameraController::ChangeCamera(int cameraNum) {
    for (const auto& camera : virtualCameras) camera->SetEnabled(false);
    virtualCameras.at(cameraNum)->SetEnabled(true);
}

void CameraController::ChangeMultipleCamera(int cameraNum1, int cameranum2) {
    ChangeCamera(cameraNum1);
    // Must come second, because ChangeCamera would switch it off again.
    virtualCameras.at(cameranum2)->SetEnabled(true);
}
