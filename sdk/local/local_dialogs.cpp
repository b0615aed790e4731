/*
 * Decides whether to ask the player for a rating, shows the dialog and acts on the answer. Show
 * checks the stored answer, the network and the cooldown; ForceShow skips these, but both need a
 * working service and no dialog that is open or opening. The buttons lead to OnAnswer, which
 * stores what the next Show will read. The in-app browser is separate and keeps no state between
 * pages.
 */
#include "sdk/local/local_dialogs.h"

#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "sdk/local/event_log.h"
#include "sdk/local/local_setup.h"
#include "sdk/timestamp.h"

namespace sdk {
namespace {

namespace Preferences = engine::Preferences;

constexpr const char* kAnsweredKey = "RatingDialog.IsAnswered";
// Seconds since 1970, as a text.
constexpr const char* kPostponedKey = "RatingDialog.PostponedAt";

}  // namespace

bool LocalRatingDialog::Show() {
    if (view || isOpening || !IsWorking(ServiceId::Rating) || !AreConditionsMet()) return false;
    // Not awaited, so in slow mode Show returns true before the dialog is on the screen.
    Open();
    return true;
}

void LocalRatingDialog::ForceShow() {
    if (!view && !isOpening && IsWorking(ServiceId::Rating)) Open();
}

bool LocalRatingDialog::AreConditionsMet() const {
    if (Preferences::GetInt(kAnsweredKey) != 0) return false;
    if (options.conditions.needsInternet && !engine::Device::IsOnline()) return false;
    const double postponedAt = std::strtod(Preferences::GetString(kPostponedKey).c_str(), nullptr);
    const double waited = static_cast<double>(SecondsSince1970()) - postponedAt;
    // `strtod` gives 0 for a text without a number, which counts as never postponed. With a
    // cooldown of 3600, a dialog postponed 600 seconds ago stays away. A clock set back makes
    // `waited` negative, which ends the cooldown rather than stretching it.
    const bool isCoolingDown =
        postponedAt != 0 && waited >= 0 && waited < options.conditions.postponeCooldownSeconds;
    return !isCoolingDown;
}

engine::Task<> LocalRatingDialog::Open() {
    // Covers the wait in which `view` is not set yet; without it, a second call during that time
    // would open a second dialog.
    isOpening = true;
    if (ModeOf(ServiceId::Rating) == ServiceMode::Slow) co_await AnswerFrom(ServiceId::Rating);
    isOpening = false;

    view = OpenView(dialog).Get<DialogView>();
    view->title->text = options.texts.title;
    view->message->text = options.texts.message;
    SetUpButton(*view->accept, options.texts.rate, Answer::Rate);
    SetUpButton(*view->postpone, options.texts.postpone, Answer::Postpone);
    SetUpButton(*view->reject, options.texts.reject, Answer::Reject);
}

void LocalRatingDialog::SetUpButton(engine::Button& button, const std::string& text, Answer answer) {
    button.GetObject().FindInChildren<engine::Text>()->text = text;
    // A button without a text is hidden, so the options can leave out a choice.
    button.GetObject().SetActive(!text.empty());
    button.onClick.Add(*this, [this, answer] { OnAnswer(answer); });
}

void LocalRatingDialog::OnAnswer(Answer answer) {
    view->GetObject().DestroyNow();
    // Postponing stores only the time, which lets the dialog return after the cooldown. The other
    // two answers set the flag that stops Show for good.
    if (answer == Answer::Postpone) {
        Preferences::SetString(kPostponedKey, std::to_string(SecondsSince1970()));
    } else {
        Preferences::SetInt(kAnsweredKey, 1);
    }
    if (answer != Answer::Rate) return;
    EventLog::Current().Record(ServiceId::Rating, "rate", {{"link", storeLink}});
    OpenView(thanks);
}

void LocalInAppBrowser::OpenUrl(const std::string& url, const DisplayOptions& options) {
    PageView& view = OpenPage(page, options.pageTitle, "🌐 This page is on the web:\n\n" + url);
    // The mediation debugger may open the same template and leaves this button alone, so it is
    // switched on here, for web pages.
    view.openOutside->GetObject().SetActive(true);
    // The handler keeps its own copy of the address, since the caller's string may be gone by the
    // time of the click.
    view.openOutside->onClick.Add(view, [url] { engine::Device::OpenUrl(url); });
}

}  // namespace sdk
