#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

// Sits beside a Camera and moves it to the live virtual camera, easing over when that changes. It cuts to the
// first one of each scene, and leaves the camera alone while there is none. It runs in game time.
class CameraBrain : public Behaviour {
public:
    bool IsBlending() const { return blendElapsed < blendLength; }

    float defaultBlendSeconds = 1;

private:
    void Awake() override;
    void Start() override { Advance(0); }

    VirtualCamera* Choose() const;
    void SwitchTo(VirtualCamera& next);
    void Advance(float seconds);

    Ref<VirtualCamera> live;
    Ref<Scene> liveScene;
    // The camera being left, which keeps tracking during the blend. Unset if a blend was cut short.
    Ref<VirtualCamera> outgoing;
    Shot from;
    Shot shown;
    float blendElapsed = 0;
    float blendLength = 0;
};

}  // namespace engine
