/*
 * Carries the game from one level scene to the next. `phase` says how the current level stands,
 * and two flags join the routines: Unload raises `isSceneUnloaded` at its end, and `checkForLoad`
 * allows one reload. RestartLevel waits for the first, uses up the second, then loads the entry
 * that the counter points at, so a method that moves on changes the counter before it starts
 * RestartLevel. LoadScene then frees the buttons, and OpenLevel announces the level or its offer.
 * `canClick` and `adClick` keep repeated presses from acting twice.
 */
#include "game/shell/levels/level_manager.h"

#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "framework/core/pelko_framework.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/data/data_handler.h"
#include "game/shell/data/level_counter_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/loading_screen.h"
#include "game/shell/ui/ui_manager.h"

using namespace engine;
using namespace framework;

namespace {

constexpr float kWaitBeforeInterstitial = 1.5f;
constexpr float kWaitBeforeRating = 0.75f;
constexpr float kWaitAfterRating = 1;
constexpr float kWaitWithoutAd = 2;

void CoverWithOverlay() {
    UIManager::instance().HideAllPanels();
    LoadingScreen::current->LoadingCome();
}

}  // namespace

const LevelAsset& LevelManager::CurrentEntry() const {
    // The index wraps, so the counter may outgrow the list: with 5 entries, index 7 gives entry 2.
    return levelAssets.at(WrapIndex(DataHandler::LevelIndex(), static_cast<int>(levelAssets.size())));
}

void LevelManager::Initilize() {
    CheckOpenScenes();
    if (isGameSceneLoaded) {
        // The level that was already open is the one that the first result ends.
        phase = LevelPhase::Standing;
        LoadingScreen::current->LoadingGone();
    } else if (willForceLoad) {
        phase = LevelPhase::Standing;
        // Notes the name for the later unload; this branch starts no load.
        loadedLevelName = levelToForceLoad.asset;
    } else {
        StartLoad();
    }
    levelCounterController->ChangeLevelCount();
}

void LevelManager::CheckOpenScenes() {
    // At start-up the first scene is still open beside the game scene.
    const std::size_t scenesWithALevel = std::exchange(checkForStart, false) ? 3 : 2;
    // While `checkForStart` was set, two open scenes mean that there is no level yet; in later
    // calls two are enough.
    const std::vector<Scene*> scenes = Scenes::Open();
    if (scenes.size() < scenesWithALevel) return;
    isGameSceneLoaded = true;
    loadedLevelName = scenes[1]->Name();
}

void LevelManager::StartLoad() {
    StartRoutine(fastLoad ? FastpAsyncLoad() : PacedLoad());
}

Routine LevelManager::FastpAsyncLoad() {
    // Copied, because the counter may move during the wait, while OpenLevel still has to describe
    // the scene that was loaded.
    const LevelAsset entry = CurrentEntry();
    loadedLevelName = entry.asset;
    co_await LoadScene();
    fastLoad = false;
    OpenLevel(entry);
}

Routine LevelManager::PacedLoad() {
    const LevelAsset entry = CurrentEntry();
    loadedLevelName = entry.asset;
    // A win sets `watchAd`. That path waits 1.5 + 0.75 + 1 = 3.25 seconds, the other one 2.
    if (watchAd) {
        co_await ShowAdAndRating();
    } else {
        co_await Seconds(kWaitWithoutAd);
    }
    watchAd = false;
    co_await LoadScene();
    OpenLevel(entry);
}

Routine LevelManager::ShowAdAndRating() {
    co_await Seconds(kWaitBeforeInterstitial);
    // Cleared first, so that the rating call below hears of this ad alone: one that starts within
    // 0.75 seconds makes `isPlayerHappy` false.
    hasInterstitialStarted = false;
    const auto onStart = Owned(*this, [this] { hasInterstitialStarted = true; });
    PelkoFramework::ShowInterstitial(loadedLevelName, nullptr, onStart, /*shouldCheckRating=*/true);
    co_await Seconds(kWaitBeforeRating);
    PelkoFramework::ReadyToShowRating(/*isPlayerHappy=*/!hasInterstitialStarted);
    co_await Seconds(kWaitAfterRating);
}

Routine LevelManager::LoadScene() {
    // Makes a later RestartLevel wait until this scene has been unloaded in its turn.
    isSceneUnloaded = false;
    const Ref<Scene> scene = Scenes::LoadAdditive(loadedLevelName);
    co_await Until([&scene] { return !scene || scene->IsLoaded(); });
    OnSceneLoadingComplete.Raise();
    PelkoFramework::OnGameStarted(DataHandler::LevelIndex(), loadedLevelName, StartType::First);
    LoadingScreen::current->LoadingGone();
    canClick = true;
    adClick = true;
}

void LevelManager::OpenLevel(const LevelAsset& entry) {
    phase = LevelPhase::Standing;
    const bool offerStands = entry.isVipScene && entry.HasVipUnlocked() == 0;
    if (offerStands) {
        // Allows VipNoThx one press for this offer.
        vipNoThxCheck = true;
        VipScene::instance().Activate(entry.vipPromotionalText, entry.vipImg);
    }
    GameManager::instance().UpdateGameState(offerStands ? GameState::Vip : GameState::Ready);
}

Routine LevelManager::Unload() {
    Scenes::Unload(loadedLevelName);
    // A level that ends in slow motion must not pass it on.
    Time::SetScale(1);
    co_await NextFrame();
    // The level ran on to the end of its last frame, and may have slowed time again.
    Time::SetScale(1);
    OnSceneUnloadingComplete.Raise();
    Resources::ReleaseUnused();
    // Comes last, because a waiting RestartLevel may now change `loadedLevelName` and load.
    isSceneUnloaded = true;
}

Routine LevelManager::RestartLevel() {
    if (phase == LevelPhase::Standing) TakeLevelAway();
    // Once its reload has begun, a lost level is left too: a later press only makes way for the coming one,
    // and must not unload the scene that is loading then.
    if (phase == LevelPhase::Lost) phase = LevelPhase::Left;
    // After a win this routine starts before UpdateGameState sets `checkForLoad`; the wait for the
    // unload leaves time for that.
    co_await Until([this] { return isSceneUnloaded; });
    // Of several routines waiting here, the first takes the go-ahead and the others stop, so that
    // one level loads.
    if (!std::exchange(checkForLoad, false)) co_return;
    loadedLevelName = CurrentEntry().asset;
    StartLoad();
    levelCounterController->ChangeLevelCount();
}

void LevelManager::VipHasPlayed() const {
    if (CurrentEntry().isVipScene) CurrentEntry().LockVip();
}

void LevelManager::MoveOn() {
    // The mark comes first: once the counter moves, CurrentEntry is another level.
    VipHasPlayed();
    DataHandler::IncreaseLevel();
}

void LevelManager::EndLevel(bool isWin) {
    phase = isWin ? LevelPhase::Won : LevelPhase::Lost;
}

void LevelManager::PressResultButton(ResultButton button) {
    // A level already on its way needs no second load, so the button then just clears the screen
    // for it. The switch below does not see Loading, Won or Left.
    if (IsOnWayToComingLevel()) {
        MakeWayForComingLevel();
        return;
    }
    switch (button) {
        case ResultButton::Retry:
        case ResultButton::Next: RetryButton(); break;
        case ResultButton::Restart: RestartButton(); break;
        case ResultButton::VipNext: VipNextButton(); break;
        case ResultButton::Skip: SkipLevelButton(); break;
        case ResultButton::SkipWin: SkipLevelButtonWin(); break;
        case ResultButton::RestartAll: RestartAll(); break;
    }
}

bool LevelManager::IsOnWayToComingLevel() const {
    return phase == LevelPhase::Loading || phase == LevelPhase::Won || phase == LevelPhase::Left;
}

void LevelManager::MakeWayForComingLevel() {
    // A second press does nothing until LoadScene sets `canClick` again.
    if (std::exchange(canClick, false)) CoverWithOverlay();
}

void LevelManager::TakeLevelAway() {
    phase = LevelPhase::Left;
    // No result ended the level, and none that it still reports will: this is the reload's go-ahead.
    checkForLoad = true;
    UnloadScene();
}

void LevelManager::WinNextLevel() {
    watchAd = true;
    CurrencyManager::instance().IncreaseCurrency(kWinReward);
    MoveOn();
    StartRoutine(RestartLevel());
}

bool LevelManager::StartRewardedVideo() {
    if (!canClick || !adClick) return false;
    adClick = false;
    if (!Device::IsOnline() || !PelkoFramework::HasRewardedVideo()) return false;
    // Cleared only when there is a video to show, so that a press while offline leaves the buttons
    // that need no video working.
    canClick = false;
    GameManager::instance().ShowRewarded(false);
    return true;
}

void LevelManager::RestartButton() {
    if (!StartRewardedVideo()) return;
    CoverWithOverlay();
    // The counter stays, so the same level comes back, but with its offer spent it opens as Ready.
    VipHasPlayed();
    StartRoutine(RestartLevel());
}

void LevelManager::VipNextButton() {
    if (!StartRewardedVideo()) return;
    CoverWithOverlay();
    MoveOn();
    StartRoutine(RestartLevel());
    CurrencyManager::instance().IncreaseCurrency(kVipNextReward);
}

void LevelManager::SkipLevelButton() {
    Skip(0);
}

void LevelManager::SkipLevelButtonWin() {
    Skip(kWinReward);
}

void LevelManager::Skip(int reward) {
    if (!std::exchange(canClick, false)) return;
    if (PelkoFramework::HasInterstitial())
        PelkoFramework::ShowInterstitial("", nullptr, nullptr, /*shouldCheckRating=*/true);
    if (reward > 0) CurrencyManager::instance().IncreaseCurrency(reward);
    MoveOn();
    CoverWithOverlay();
    StartRoutine(RestartLevel());
    adClick = true;
}

void LevelManager::RestartLevelButton() {
    StartRoutine(RestartLevel());
}

void LevelManager::RetryButton() {
    if (!std::exchange(canClick, false)) return;
    // The counter is left alone, so the same level loads again.
    CoverWithOverlay();
    RestartLevelButton();
}

void LevelManager::RestartAll() {
    // A level that still stands is taken away by the reload itself.
    if (phase != LevelPhase::Standing) UnloadScene();
    StartRoutine(RestartLevel());
}

void LevelManager::UnloadScene() {
    // An offer goes with its level.
    VipScene::instance().Leave();
    // Does not wait for the end; `isSceneUnloaded` tells when the scene is gone.
    StartRoutine(Unload());
}

void LevelManager::VipNoThx() {
    if (!std::exchange(vipNoThxCheck, false)) return;
    MoveOn();
    // Sets `phase` to Left, so that the RestartLevel below does not unload a second time.
    TakeLevelAway();
    CoverWithOverlay();
    StartRoutine(RestartLevel());
}
