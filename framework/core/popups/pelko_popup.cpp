/*
 * Animates a popup in and closes it. Show starts two independent routines, one scaling the content
 * up and one fading the background in, and each ends by setting its exact final value. Close first
 * announces the popup on the signal bus and then destroys it.
 */
#include "framework/core/popups/pelko_popup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

constexpr float kFadeDuration = 0.2f;

// Not clamped: the frame that passes the end may overshoot a little.
float OutBack(float t) {
    // Makes the curve peak about 10% above its end value. It runs from 0 at t = 0 through about
    // 1.09 at t = 0.5 and back to 1 at t = 1.
    constexpr float kOvershoot = 1.70158f;
    const float rest = t - 1;
    return 1 + (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest;
}

float OutSine(float t) {
    return std::clamp(std::sin(t * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
}

}  // namespace

void PelkoPopup::Start() {
    if (!popupContent) popupContent = GetObject();
    if (background) OnFadeUpdate(0);
    Init();
}

// Both animations are routines, not tweens: the game kills every tween when a level ends.
void PelkoPopup::Show(float animationDuration) {
    // Show may run before Start, so the fallback is needed in both.
    if (!popupContent) popupContent = GetObject();
    StartRoutine(ScaleIn(animationDuration));
    // The target alpha is read now, before Start sets it to 0. Were Start to run first, the fade
    // would end at 0 and the background would stay invisible.
    if (background) StartRoutine(FadeIn(background->color.a));
}

engine::Routine PelkoPopup::ScaleIn(float duration) {
    // A duration of 0 skips the loop, and with it the division, and goes straight to full size.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::Delta();
        popupContent->SetLocalScale(engine::Vec3(OutBack(elapsed / duration)));
        co_await engine::NextFrame();
    }
    popupContent->SetLocalScale(engine::Vec3(1));
}

engine::Routine PelkoPopup::FadeIn(float to) {
    for (float elapsed = 0; elapsed < kFadeDuration; elapsed += engine::Time::Delta()) {
        OnFadeUpdate(to * OutSine(elapsed / kFadeDuration));
        co_await engine::NextFrame();
    }
    OnFadeUpdate(to);
}

void PelkoPopup::OnFadeUpdate(float alpha) {
    background->color.a = alpha;
}

void PelkoPopup::Close() {
    // Listeners receive a reference to the popup, so the signal has to go out while it still
    // exists.
    signalBus->Fire(PelkoPopupOnCloseSignal{*this});
    GetObject().DestroyNow();
}

PelkoPopupFactory::PelkoPopupFactory(engine::Container& container)
    : Factory([&container](const engine::Template& recipe) -> PelkoPopup& {
          return container.Instantiate<PelkoPopup>(recipe, engine::Scenes::Persistent());
      }) {}

}  // namespace framework
