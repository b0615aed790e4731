#pragma once

#include "engine/core/template.h"
#include "engine/inject/factory.h"

namespace engine {
class Container;
class Image;
class SignalBus;
}  // namespace engine

namespace framework {

// The base of the framework's modal popups. PelkoPopupHandler shows them; each closes itself.
class PelkoPopup : public engine::Behaviour {
public:
    using Factory = engine::Factory<PelkoPopup, const engine::Template&>;

    // Optional. It fades in to the alpha that the template gave it.
    engine::Ref<engine::Image> background;
    // What scales in. Unset: the popup's own object.
    engine::Ref<engine::Object> popupContent;

    void Construct(engine::SignalBus& bus) { signalBus = &bus; }

    void Show(float animationDuration);
    // Fires PelkoPopupOnCloseSignal and destroys the popup at once.
    void Close();
    void OnFadeUpdate(float alpha);

private:
    // Fills the content, when the popup first starts.
    virtual void Init() = 0;

    void Start() override;
    engine::Routine ScaleIn(float duration);
    engine::Routine FadeIn(float to);

    engine::SignalBus* signalBus = nullptr;
};

struct PelkoPopupOnCloseSignal {
    framework::PelkoPopup& PelkoPopup;
};

// Makes popups through the container, so that each gets the signal bus.
class PelkoPopupFactory : public PelkoPopup::Factory {
public:
    explicit PelkoPopupFactory(engine::Container& container);
};

}  // namespace framework
