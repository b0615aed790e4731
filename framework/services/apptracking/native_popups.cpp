/*
 * Turns the text answers of iOS's prompts into AppTrackingResult events. A Create call puts a
 * bridge object in the persistent scene; the native side later calls its callback, which parses
 * the text, raises the matching event and destroys the object. Listeners subscribe to the static
 * events, not to a bridge, so a bridge serves one answer.
 */
#include "framework/services/apptracking/native_popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "framework/core/common/text.h"

namespace framework {
namespace {

// Kept apart from the bridges, so listeners can subscribe before a bridge exists and stay
// subscribed after it is destroyed.
struct BridgeEvents {
    engine::Event<AppTrackingResult> appTrackingCompleted;
    engine::Event<AppTrackingResult> nativePopupCompleted;
};

int ReadAnswer(const std::string& text) {
    const auto number = ParseNumber<std::int16_t>(text);
    if (!number) throw std::invalid_argument(fmt::format("The native answer \"{}\" is not a number.", text));
    return *number;
}

}  // namespace

iOSAppTrackingPopup& iOSAppTrackingPopup::Create() {
    return engine::Scenes::Persistent().Create("iOSAppTrackingPopup").Add<iOSAppTrackingPopup>();
}

engine::Event<AppTrackingResult>& iOSAppTrackingPopup::OnAppTrackingCompleted() {
    return engine::RunState<BridgeEvents>().appTrackingCompleted;
}

void iOSAppTrackingPopup::OnAppTrackingCallback(const std::string& result) {
    // Numbers above 3 count as Authorized: "7" becomes 3, while "2" stays Denied.
    const int answer = std::min(ReadAnswer(result), static_cast<int>(AppTrackingResult::Authorized));
    OnAppTrackingCompleted().Raise(static_cast<AppTrackingResult>(answer));
    GetObject().Destroy();
}

NativePopupConfig::NativePopupConfig() : NativePopupConfig("Agree", "Terms & Use") {}

NativePopupConfig::NativePopupConfig(std::string mockOkButton, std::string mockDenyButton)
    : title(fmt::format("To play \"{}\" you must agree to the Terms and Use from the developer of this app.",
                        engine::Device::Info().productName)),
      message("I agree to the Terms & Use"),
      granted(std::move(mockOkButton)),
      denied(std::move(mockDenyButton)) {}

iOSNativePopup& iOSNativePopup::Create(std::string title, std::string message, std::string granted,
                                       std::string denied) {
    auto& popup = engine::Scenes::Persistent().Create("iOSNativePopup").Add<iOSNativePopup>();
    // The texts are filled in after Add returns, so code that runs during Add finds them empty.
    popup.title = std::move(title);
    popup.message = std::move(message);
    popup.granted = std::move(granted);
    popup.denied = std::move(denied);
    return popup;
}

engine::Event<AppTrackingResult>& iOSNativePopup::OnCompletedEvent() {
    return engine::RunState<BridgeEvents>().nativePopupCompleted;
}

void iOSNativePopup::OnNativePopupCallback(const std::string& buttonIndex) {
    // "0" is the first button. A text that is no number throws before the event is raised, and the
    // object then stays.
    OnCompletedEvent().Raise(ReadAnswer(buttonIndex) == 0 ? AppTrackingResult::Authorized
                                                          : AppTrackingResult::Denied);
    GetObject().Destroy();
}

}  // namespace framework
