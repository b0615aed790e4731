#pragma once

#include <utility>

#include "engine/core/behaviour.h"
#include "sdk/rating_dialog.h"

namespace framework {

// An alert platform for Android that presents nothing.
class CustomAndroidRatingWindow : public engine::Behaviour, public sdk::RatingAlertPlatform {
public:
    void SetDismissCallback(std::function<void(Answer)> onDismiss) override {
        dismissCallback = std::move(onDismiss);
    }
    void Show() override {}
    void Dismiss() override {}
    void HandleEvent(const std::string& /*name*/) override {}

private:
    std::function<void(Answer)> dismissCallback;
};

}  // namespace framework
