#pragma once

#include "engine/core/task.h"
#include "sdk/in_app_browser.h"
#include "sdk/local/views.h"
#include "sdk/rating_dialog.h"

namespace sdk {

// There is no store and no platform review: it thanks a player who agrees, and puts the link that a real one
// would open in the EventLog. A player who has rated or refused is not asked again, unless by force.
class LocalRatingDialog : public RatingDialog, public engine::Trackable {
public:
    explicit LocalRatingDialog(const ViewTemplates& views)
        : dialog(views.ratingDialog), thanks(views.ratingThanks) {}

    void Configure(const Options& newOptions) override { options = newOptions; }
    bool Show() override;
    void ForceShow() override;

private:
    using Answer = RatingAlertPlatform::Answer;

    bool AreConditionsMet() const;
    engine::Task<> Open();
    void SetUpButton(engine::Button& button, const std::string& text, Answer answer);
    void OnAnswer(Answer answer);

    const engine::Template dialog;
    const engine::Template thanks;
    Options options{.texts = {.title = "Rate this game", .rate = "Rate", .postpone = "Later"}};
    engine::Ref<DialogView> view;
    bool isOpening = false;
};

// It cannot draw a web page, so it shows the address and offers the system's browser.
class LocalInAppBrowser : public InAppBrowser {
public:
    explicit LocalInAppBrowser(engine::Template page) : page(std::move(page)) {}

    void OpenUrl(const std::string& url, const DisplayOptions& options) override;

private:
    const engine::Template page;
};

}  // namespace sdk
