#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "framework/services/apptracking/app_tracking_service.h"

// The bridges to iOS's own prompts. The native side finds a bridge by its object's name and answers by
// calling its callback, which throws std::invalid_argument for a text that is no 16-bit number.
namespace framework {

class iOSAppTrackingPopup : public engine::Behaviour {
public:
    static iOSAppTrackingPopup& Create();
    static engine::Event<AppTrackingResult>& OnAppTrackingCompleted();

    void Initialize() {}
    void OnAppTrackingCallback(const std::string& result);
};

// The texts of a two-button alert. The defaults ask for agreement to the terms.
struct NativePopupConfig {
    NativePopupConfig();
    NativePopupConfig(std::string mockOkButton, std::string mockDenyButton);

    std::string title;
    std::string message;
    std::string granted;
    std::string denied;
};

class iOSNativePopup : public engine::Behaviour {
public:
    static iOSNativePopup& Create(std::string title, std::string message, std::string granted,
                                  std::string denied);
    // Authorized for the first button, Denied for any other.
    static engine::Event<AppTrackingResult>& OnCompletedEvent();

    void Initialize() {}
    void OnNativePopupCallback(const std::string& buttonIndex);

    std::string title;
    std::string message;
    std::string granted;
    std::string denied;
};

struct AppTrackingPopupFactory {
    void Initialize() const { iOSAppTrackingPopup::Create(); }
};

struct NativePopupFactory {
    std::string title;
    std::string message;
    std::string granted;
    std::string denied;

    void Initialize() const { iOSNativePopup::Create(title, message, granted, denied); }
};

}  // namespace framework
