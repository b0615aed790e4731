#pragma once

#include <string>

namespace framework {

class PelkoFrameworkSettings;

// The pacing of interstitials, in unscaled seconds since the start. It reads the settings at every check,
// so remote values apply at once. Only "the first one has been shown" outlives the run.
class InterstitialAdDisplayConditions {
public:
    explicit InterstitialAdDisplayConditions(const PelkoFrameworkSettings& settings) : settings(settings) {}

    bool AreConditionsMet() const;

    void InterstitialDisplayed(bool isShown);
    // A video that was closed without its reward changes nothing.
    void RewardedVideoDisplayed(bool completed);
    void IncreaseInterstitialCounter();

    std::string ToString() const;

private:
    bool MayShowFirst(float now) const;
    bool MayShowAnother(float now) const;

    const PelkoFrameworkSettings& settings;
    int gamesPlayedSinceLastInterstitial = 0;
    float lastInterstitialTime = -1;
    float lastRewardedVideoTime = -1;
};

}  // namespace framework
