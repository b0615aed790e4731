/*
 * Counts the occasions on which a rating could be asked for and opens the SDK's dialog once enough
 * have passed and the player is happy. Initialize copies the limits from the settings, so
 * Construct has to come first. OnReadyToShowRating then applies one of two limits, depending on
 * whether a prompt was attempted before, and hands over to TryToShow. The count and the prompt
 * mark live in Preferences.
 */
#include "framework/services/rating/rating_service.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/maths.h"
#include "engine/platform/preferences.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "sdk/rating_dialog.h"
#include "sdk/services.h"

namespace framework {
namespace {

namespace Preferences = engine::Preferences;

constexpr const char* kCheckCountKey = "RatingService.CheckCount";
constexpr const char* kShowCountKey = "RatingService.ShowCount";
constexpr const char* kTestApplicationId = "com.example.ratingtest";
constexpr float kTestLinkLifetime = 1;

sdk::RatingDialog& Dialog() {
    return sdk::Service<sdk::RatingDialog>();
}

// The stored value serves as a flag: TryToShow writes 1 and does not add to it.
bool HasPromptedBefore() {
    return Preferences::GetInt(kShowCountKey) != 0;
}

// The addition saturates, so a count that goes long without a reset stays at the largest int
// instead of overflowing.
int CountOccasion() {
    const int count = engine::SaturatingAdd(Preferences::GetInt(kCheckCountKey), 1);
    Preferences::SetInt(kCheckCountKey, count);
    return count;
}

std::string StoreLink(const PelkoFrameworkSettings& settings, const std::string& applicationId) {
    const PelkoPlatformSpecificString links(settings.AppStoreLink(applicationId),
                                            settings.PlayStoreLink(applicationId));
    return links.Text();
}

}  // namespace

void RatingService::Initialize() {
    isEnabled = settings->IsAppRaterEnabled();
    minimumGamesPlayed = settings->AppRaterMinimumNumberOfGamesPlayed();
    firstRatingThreshold = settings->FirstRatingThreshold();
    if (!isEnabled) return;

    Dialog().storeLink = StoreLink(*settings, engine::Device::Info().applicationId);
    Dialog().Configure({
        .conditions = {.needsInternet = true,
                       .postponeCooldownSeconds = settings->AppRaterPostponeCooldownInSeconds()},
        .texts = {.title = "Like the game?",
                  .message = "Would you like to rate us?",
                  .rate = "Rate",
                  .postpone = "Later"},
        .usesPlatformReviewOnIPhone = true,
    });
}

bool RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!isEnabled) return false;
    // CountOccasion stands left of the && so that unhappy occasions count too. With a threshold of
    // 3, two unhappy calls store 1 and 2, and a happy third reaches 3 and goes on to the dialog.
    const bool isTime = HasPromptedBefore() ? IsTimeForAnother(isPlayerHappy)
                                            : CountOccasion() >= firstRatingThreshold && isPlayerHappy;
    if (!isTime) return false;
    // The reset comes before the dialog is asked, so if it declines, a whole new run of occasions
    // is needed.
    Preferences::SetInt(kCheckCountKey, 0);
    return TryToShow();
}

bool RatingService::IsTimeForAnother(bool isPlayerHappy) {
    // A limit of zero or less turns repeat prompts off, and the short circuit then leaves the
    // count as it is.
    if (minimumGamesPlayed <= 0 || CountOccasion() < minimumGamesPlayed) {
        DebugLog("Cant Show.");
        return false;
    }
    if (!isPlayerHappy) DebugLog("Cant Show. Not Highscore nor level complete!");
    return isPlayerHappy;
}

bool RatingService::TryToShow() {
    if (!isEnabled) return false;
    DebugLog("Trying To Show Rating!");
    // Written before Show, so an attempt that the dialog declines still moves the service on to
    // the repeat limit.
    Preferences::SetInt(kShowCountKey, 1);
    return Dialog().Show();
}

void RatingService::ForceShow() {
    Dialog().ForceShow();
}

bool RatingService::WillShowFirstRating() const {
    return isEnabled && !HasPromptedBefore() && firstRatingThreshold <= Preferences::GetInt(kCheckCountKey);
}

engine::Task<> RatingService::ForceShowTesting() {
    // The coroutine keeps the real link across the wait and puts it back afterwards.
    const std::string ownLink = std::exchange(Dialog().storeLink, StoreLink(*settings, kTestApplicationId));
    Dialog().ForceShow();
    co_await engine::Seconds(kTestLinkLifetime);
    Dialog().storeLink = ownLink;
}

void RatingService::DebugLog(const std::string& message) const {
    PelkoLog::Log("PelkoGames.Framework.RatingService",
                  fmt::format("Rating Interval: {} - Current Count: {} -- {}",
                              Preferences::GetInt(kCheckCountKey), minimumGamesPlayed, message));
}

}  // namespace framework
