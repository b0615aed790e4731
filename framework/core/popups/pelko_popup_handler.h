#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/task.h"
#include "framework/core/popups/pelko_popup.h"

namespace framework {

// A popup's template, and the exact type of the popup that it builds.
struct PopupTemplate {
    std::type_index type;
    engine::Template recipe;
};

// Shows popups by type and knows which are open.
class PelkoPopupHandler : public engine::Trackable {
public:
    struct Settings {
        // The popups' parent.
        engine::Ref<engine::Object> transform;
        std::vector<PopupTemplate> popupTemplates;
    };

    PelkoPopupHandler(engine::SignalBus& signalBus, const Settings& settings,
                      const PelkoPopup::Factory& factory)
        : signalBus(signalBus), settings(settings), factory(factory) {}

    // Logs an error when no template has exactly that type. The delay is in game time.
    template <class T>
    void Show(float delay = 0) {
        Show(typeid(T), delay);
    }
    void Show(const engine::Template& recipe, float delay = 0);

    // Closes the first open popup of exactly that type, and says whether there was one.
    template <class T>
    bool Hide() {
        return Hide(typeid(T));
    }
    // From the last shown to the first.
    void CloseAllPopups();

private:
    void Show(std::type_index type, float delay);
    bool Hide(std::type_index type);
    engine::Task<> Enter(engine::Ref<PelkoPopup> popup, float delay);
    void OnPopupClosed(const PelkoPopupOnCloseSignal& signal);

    engine::SignalBus& signalBus;
    const Settings& settings;
    const PelkoPopup::Factory& factory;
    std::vector<engine::Ref<PelkoPopup>> activePopups;
};

}  // namespace framework
