#pragma once

#include <string>

#include "engine/core/task.h"

namespace framework {

class PelkoFrameworkSettings;

// Decides when the player is asked for a rating: first after a threshold of occasions, later after a
// longer run of them, and only when the player is happy. The count survives restarts.
class RatingService : public engine::Trackable {
public:
    void Construct(const PelkoFrameworkSettings& frameworkSettings) { settings = &frameworkSettings; }

    // It is disabled until then.
    void Initialize();

    // Counts an occasion, and says whether the dialog opened.
    bool OnReadyToShowRating(bool isPlayerHappy);
    // The dialog may still decline, on conditions of its own.
    bool TryToShow();
    void ForceShow();
    bool WillShowFirstRating() const;
    // Forces the dialog with a link to another game, for a build that is in no store yet.
    engine::Task<> ForceShowTesting();

private:
    bool IsTimeForAnother(bool isPlayerHappy);
    void DebugLog(const std::string& message) const;

    const PelkoFrameworkSettings* settings = nullptr;
    bool isEnabled = false;
    int minimumGamesPlayed = 0;
    int firstRatingThreshold = 0;
};

}  // namespace framework
