#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"

namespace MiniGames::Kissing {

// Blows the kisses. Its object moves with the marker, and has a flat trigger that meets "heartArea".
class SliderController : public TapController, public TriggerListener {
public:
    // Where a kiss that hits ends, in the space of the heart's parent.
    static constexpr Vec3 kHeartDestination{2.0126f, 2.158f, -7.584f};

    // The marker.
    Ref<Object> slider;
    Ref<Animator> woman;
    // Has a look-at solver, and a particle system named "HeartStream" below it.
    Ref<Object> male;
    Ref<Object> heart;
    Ref<SpriteRenderer> heartRenderer;
    // Where kisses go wide.
    ObjectList poses;

    // Whether the marker is in the heart zone.
    bool iswiN = false;
    // Whether a kiss may be blown: not while one that missed is on its way.
    bool isTouched = true;

private:
    void Start() override;
    void OnTouchDown() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Hit();
    void CharmMan();
    void Miss();

    Vec3 firstpos{0};
};

}  // namespace MiniGames::Kissing
