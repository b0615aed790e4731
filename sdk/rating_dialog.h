#pragma once

#include <functional>
#include <string>

namespace sdk {

// A platform's own way to present the rating dialog.
class RatingAlertPlatform {
public:
    enum class Answer { Rate, Postpone, Reject };

    virtual ~RatingAlertPlatform() = default;

    virtual void SetDismissCallback(std::function<void(Answer)> onDismiss) = 0;
    virtual void Show() = 0;
    virtual void Dismiss() = 0;
    virtual void HandleEvent(const std::string& name) = 0;
};

// Asks the player for a rating, and sends those who agree to the store.
class RatingDialog {
public:
    // It sets no minimum of events or starts, and no delay after the install or the launch.
    struct Conditions {
        bool needsInternet = false;
        int postponeCooldownSeconds = 0;
    };

    // A button with an empty text is left out.
    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string postpone;
        std::string reject;
    };

    struct Options {
        Conditions conditions;
        Texts texts;
        bool usesPlatformReviewOnIPhone = false;
    };

    virtual ~RatingDialog() = default;

    virtual void Configure(const Options& options) = 0;
    // Shows the dialog if its conditions hold, and says whether they did.
    virtual bool Show() = 0;
    virtual void ForceShow() = 0;

    std::string storeLink;
};

}  // namespace sdk
