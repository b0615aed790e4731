#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/shell/core/mono_singleton.h"
#include "game/shell/levels/level_asset.h"
#include "game/shell/levels/level_phase.h"
#include "game/shell/levels/result_button.h"

class LevelCounterController;

// Turns the run into an endless chain of levels: loads and unloads their scenes beside the game scene,
// paces the ads between them, and carries out the panels' buttons.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    // In coins.
    static constexpr int kWinReward = 100;
    static constexpr int kVipNextReward = 200;

    // In play order; never empty.
    std::vector<LevelAsset> levelAssets;
    engine::Ref<LevelCounterController> levelCounterController;
    // For developers: start-up loads nothing, and takes this entry's scene for the loaded level.
    bool willForceLoad = false;
    LevelAsset levelToForceLoad;

    // Whether the panels' buttons may act.
    bool canClick = true;
    // Whether the next load goes at once, without pacing.
    bool fastLoad = true;
    // Whether a reload may start. The first RestartLevel to get past its wait uses it up.
    bool checkForLoad = true;

    engine::Event<> OnSceneLoadingComplete;
    engine::Event<> OnSceneUnloadingComplete;

    // The entry that the stored level counter points at.
    const LevelAsset& CurrentEntry() const;

    void Initilize();
    void WinNextLevel();

    LevelPhase Phase() const { return phase; }
    // A result has ended the level that stood: a win moves the phase to Won, a fail to Lost.
    void EndLevel(bool isWin);

    // The way every button of the result panels, and the testers' restart, reaches its operation. Once the
    // shell is on its way to the coming level (a fail reported after a win shows the fail panel all the
    // same), a press only makes way for that level, once, and neither moves the counter again nor pays or
    // asks for a video.
    void PressResultButton(ResultButton button);

    void RestartLevelButton();
    void UnloadScene();
    void VipNoThx();
    // Spends the current entry's VIP offer.
    void VipHasPlayed() const;
    // Loads the current entry once the level before it has been unloaded. A level that still stands, one that
    // no result has ended, is taken away at once, offer and all; it and a lost one are left from then on.
    engine::Routine RestartLevel();

private:
    // The rewarded buttons. Neither waits for its video's result; after a press that finds no video, both
    // stay without effect until the next load or skip.
    void RestartButton();
    void VipNextButton();
    // The free retry: the same level again, under the loading overlay. Until it has loaded, the panels'
    // buttons do nothing more.
    void RetryButton();
    void RestartAll();
    void SkipLevelButton();
    void SkipLevelButtonWin();

    void CheckOpenScenes();
    void StartLoad();
    engine::Routine PacedLoad();
    engine::Routine FastpAsyncLoad();
    engine::Routine ShowAdAndRating();
    engine::Routine LoadScene();
    void OpenLevel(const LevelAsset& entry);
    engine::Routine Unload();
    bool StartRewardedVideo();
    void Skip(int reward);
    // Spends the offer of the level that was played and points the counter at the next one.
    void MoveOn();
    // Whether the shell is on its way to the coming level, so that a result button only makes way for it.
    bool IsOnWayToComingLevel() const;
    void MakeWayForComingLevel();
    // Unloads a level that still stands, for a reload, and leaves it as far as its results go.
    void TakeLevelAway();

    // Whether the two rewarded buttons may act.
    bool adClick = true;
    bool checkForStart = true;
    bool vipNoThxCheck = true;
    std::string loadedLevelName;
    // Whether a level scene was already open at start-up.
    bool isGameSceneLoaded = false;
    bool isSceneUnloaded = false;
    // Whether the next paced load follows a win.
    bool watchAd = false;
    bool hasInterstitialStarted = false;
    LevelPhase phase = LevelPhase::Loading;
};
