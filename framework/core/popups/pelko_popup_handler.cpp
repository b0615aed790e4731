/*
 * Creates popups from templates, keeps the open ones in activePopups in the order they were shown,
 * and drops each when its close signal arrives. A popup joins the list before its delay runs, so
 * one that is still waiting can be hidden too.
 */
#include "framework/core/popups/pelko_popup_handler.h"

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"

namespace framework {
namespace {

constexpr float kEntryDuration = 0.25f;

}  // namespace

void PelkoPopupHandler::Show(std::type_index type, float delay) {
    for (const PopupTemplate& entry : settings.popupTemplates) {
        if (entry.recipe && entry.type == type) return Show(entry.recipe, delay);
    }
    engine::Log::Error(
        "Popup can not be found on PopupManager List. Please add prefab to list on PopupManager");
}

void PelkoPopupHandler::Show(const engine::Template& recipe, float delay) {
    PelkoPopup& popup = factory.Create(recipe);
    popup.GetObject().SetParent(*settings.transform, /*keepWorldPose=*/false);
    // One subscription serves all the open popups.
    if (activePopups.empty())
        signalBus.Subscribe<PelkoPopupOnCloseSignal>(*this, &PelkoPopupHandler::OnPopupClosed);
    activePopups.emplace_back(popup);
    Enter(popup, delay);
}

engine::Task<> PelkoPopupHandler::Enter(engine::Ref<PelkoPopup> popup, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    // The popup may have been closed during the delay, which leaves the reference empty.
    if (!popup) co_return;
    engine::Object& object = popup->GetObject();
    object.SetActive(true);
    object.SetParent(*settings.transform, /*keepWorldPose=*/false);
    object.SetLocalPosition(engine::Vec3(0));
    popup->Show(kEntryDuration);
}

bool PelkoPopupHandler::Hide(std::type_index type) {
    for (const engine::Ref<PelkoPopup>& entry : activePopups) {
        PelkoPopup* popup = entry.Get();
        if (popup && type == typeid(*popup)) {
            popup->Close();
            // Close has already made OnPopupClosed erase this entry, so the loop must not go on
            // with its iterator.
            return true;
        }
    }
    return false;
}

void PelkoPopupHandler::CloseAllPopups() {
    // Walks a reversed copy, because each Close erases from activePopups.
    for (const engine::Ref<PelkoPopup>& popup : std::vector(activePopups.rbegin(), activePopups.rend())) {
        if (popup) popup->Close();
    }
}

void PelkoPopupHandler::OnPopupClosed(const PelkoPopupOnCloseSignal& signal) {
    std::erase(activePopups, engine::Ref(signal.PelkoPopup));
    if (activePopups.empty()) signalBus.Unsubscribe<PelkoPopupOnCloseSignal>(*this);
}

}  // namespace framework
