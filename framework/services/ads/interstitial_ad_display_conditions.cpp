/*
 * Decides whether an interstitial may be shown now. A stored flag picks one of two rule sets, one
 * for the first interstitial ever and one for those after it. Completed ads and played games move
 * the two times and the counter that these rules compare with the settings.
 */
#include "framework/services/ads/interstitial_ad_display_conditions.h"

#include <fmt/format.h>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/settings/pelko_framework_settings.h"

namespace framework {
namespace {

// The flag is stored under this name, so renaming it would put existing players back under the
// rules for the first interstitial.
constexpr const char* kFirstDisplayedKey =
    "PelkoGames.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";
constexpr const char* kNotMet = "Conditions are not met, not showing an interstitial.";

// The cast to float costs precision in long runs: near 100000 seconds the step between two values
// is about 0.008 seconds.
float Now() {
    return static_cast<float>(engine::Time::Now(engine::Clock::Real));
}

void Log(const std::string& message) {
    PelkoLog::Log("AdDisplayConditions", message);
}

}  // namespace

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
    const float now = Now();
    return engine::Preferences::GetInt(kFirstDisplayedKey) == 0 ? MayShowFirst(now) : MayShowAnother(now);
}

// Time and games must both be reached. With 60 seconds and 2 games needed, 75 seconds and 1 game
// is refused, while exactly 60 seconds and 2 games goes on to the video check.
bool InterstitialAdDisplayConditions::MayShowFirst(float now) const {
    const double timeNeeded = settings.TimeBeforeFirstInterstitial();
    const int gamesNeeded = settings.LevelsBeforeFirstInterstitial();
    if (now < timeNeeded || gamesPlayedSinceLastInterstitial < gamesNeeded) {
        Log(
            fmt::format("Not showing interstitial (only played {}s / {}s and at level: {} / {}before first "
                        "interstitial).",
                        now, timeNeeded, gamesPlayedSinceLastInterstitial, gamesNeeded));
        return false;
    }
    // With a delay of 30, a video completed at 100 blocks the first interstitial at 120, as 30 >
    // 20, and no longer at 130.
    if (settings.DelayBetweenRewardedVideoAndInterstitial() > now - lastRewardedVideoTime) {
        Log("First interstitial is skipped. Player watched a Rewarded.");
        return false;
    }
    Log(fmt::format("Showing first interstitial after {}s / {}s", now, timeNeeded));
    return true;
}

// The frequency must be met in any case; after that, either enough time since the video or enough
// games will do. Take a frequency of 60, a video delay of 90, at most 3 games and a video
// completed at 100. At 150 it refuses, at 170 it allows only with 3 games, and at 190 it allows
// with any count.
bool InterstitialAdDisplayConditions::MayShowAnother(float now) const {
    const float sinceInterstitial = now - lastInterstitialTime;
    const float sinceVideo = now - lastRewardedVideoTime;
    const double frequency = settings.InterstitialFrequency();
    const double videoDelay = settings.DelayBetweenRewardedVideoAndInterstitial();
    const int maxGames = settings.MaxGameCountForInterstitial();
    // All three values are logged before the first check, so a refusal shows the full state.
    Log(fmt::format("Time since last interstitial ad : {}s / {}s", sinceInterstitial, frequency));
    Log(fmt::format("Time since last rewarded video ad : {}s / {}s", sinceVideo, videoDelay));
    Log(fmt::format("Games played since last interstitial ad : {} / {}", gamesPlayedSinceLastInterstitial,
                    maxGames));

    if (frequency > sinceInterstitial) {
        Log(kNotMet);
        return false;
    }
    Log("Time since last interstitial is OK to display a new one.");
    if (videoDelay <= sinceVideo || gamesPlayedSinceLastInterstitial >= maxGames) {
        Log("Time since last rewarded video or Games played since last interstitial is OK to display an "
            "interstitial.");
        return true;
    }
    Log("A rewarded video was played recently...");
    Log(kNotMet);
    return false;
}

// The service calls this on completion, so the interval to the next interstitial runs from there
// and not from the start of the ad.
void InterstitialAdDisplayConditions::InterstitialDisplayed(bool /*isShown*/) {
    engine::Preferences::SetInt(kFirstDisplayedKey, 1);
    gamesPlayedSinceLastInterstitial = 0;
    lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed) return;
    Log(fmt::format("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {}...",
                    settings.DelayBetweenRewardedVideoAndInterstitial()));
    lastRewardedVideoTime = Now();
    // The video also restarts the interstitial interval. The game counter is kept, so games played
    // before the video still count towards the maximum.
    lastInterstitialTime = lastRewardedVideoTime;
}

void InterstitialAdDisplayConditions::IncreaseInterstitialCounter() {
    // The sum stops at the largest int instead of overflowing, so the comparisons with the
    // settings stay true.
    gamesPlayedSinceLastInterstitial = engine::SaturatingAdd(gamesPlayedSinceLastInterstitial, 1);
}

std::string InterstitialAdDisplayConditions::ToString() const {
    return fmt::format(
        "Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games between "
        "two interstitial ads.",
        settings.TimeBeforeFirstInterstitial(), settings.InterstitialFrequency(),
        settings.MaxGameCountForInterstitial());
}

}  // namespace framework
