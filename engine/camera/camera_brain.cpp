/*
 * Picks the virtual camera of the highest priority in each frame's camera phase, tracks it and
 * writes its shot to this object and the Camera beside it. When the pick changes, the view last
 * shown becomes the start of a blend towards the new camera.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

Shot Blend(const Shot& from, const Shot& to, float progress) {
    // Starts and ends gently: a progress of 0.25 becomes about 0.16, while 0.5 stays 0.5.
    const float eased = glm::smoothstep(0.0f, 1.0f, progress);
    return {Lerp(from.position, to.position, eased), Slerp(from.rotation, to.rotation, eased),
            Lerp(from.fieldOfView, to.fieldOfView, eased)};
}

}  // namespace

void CameraBrain::Awake() {
    Application::OnPhase(FramePhase::Cameras).Add(*this, [this] {
        if (IsLive()) Advance(Time::Delta());
    });
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Roster<VirtualCamera>::All()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // Has to come before the blend's times are reset, since IsBlending compares them. A blend cut
    // short goes on from the mixed view last shown, which belongs to no single camera.
    outgoing = IsBlending() ? nullptr : live;
    from = shown;
    // With no camera before, or one from another scene, the length is 0, which is a cut.
    blendLength = liveScene.Get() == &next.GetScene() ? next.blendSeconds.value_or(defaultBlendSeconds) : 0;
    blendElapsed = 0;
    live = next;
    liveScene = next.GetScene();
    // Puts the new camera on its targets at once, so that damping does not drag it in from an old
    // pose.
    next.Track(std::nullopt);
}

void CameraBrain::Advance(float seconds) {
    VirtualCamera* chosen = Choose();
    if (!chosen) return;
    if (chosen != live.Get()) SwitchTo(*chosen);

    shown = chosen->Track(seconds);
    blendElapsed += seconds;
    if (IsBlending()) {
        // If the outgoing camera is destroyed during the blend, its last shot stays in use.
        if (outgoing) from = outgoing->Track(seconds);
        shown = Blend(from, shown, blendElapsed / blendLength);
    }
    GetObject().SetPosition(shown.position);
    GetObject().SetRotation(shown.rotation);
    GetObject().Get<Camera>().fieldOfView = shown.fieldOfView;
}

}  // namespace engine
