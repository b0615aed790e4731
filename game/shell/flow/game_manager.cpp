#include "game/shell/flow/game_manager.h"

#include "engine/core/application.h"
#include "framework/core/pelko_framework.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/data/data_handler.h"
#include "game/shell/haptics/vibration_button_controller.h"
#include "game/shell/haptics/vibration_controller.h"
#include "game/shell/input/input_handler.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/loading_screen.h"
#include "game/shell/ui/ui_manager.h"

using namespace engine;
using namespace framework;

namespace {

constexpr int kFramesPerSecond = 60;

const std::string& CurrentSceneName() {
    return LevelManager::instance().CurrentEntry().asset;
}

void ReportLevelPlayed(EndType endType) {
    PelkoFramework::OnGamePlayed(DataHandler::LevelIndex(), CurrentSceneName(), endType, {},
                                 /*canShowAd=*/true);
}

}  // namespace

void GameManager::Start() {
    StartRoutine(StartUp());
}

Routine GameManager::StartUp() {
    co_await Until(
        [] { return PelkoFramework::frameworkHandler && PelkoFramework::frameworkHandler->IsInitialized(); });
    Application::SetTargetFrameRate(kFramesPerSecond);
    LevelManager::instance().Initilize();
    CurrencyManager::instance().Initilize();
    UpdateGameState(GameState::Loading);
    VibrationButtonController::current->Initilize();
    LoadingScreen::current->Loading();
    inputHandler->Init();
    UIManager::instance().Initialize();
    VipScene::instance().Initilize();
}

void GameManager::SetState(GameState newState) {
    state = newState;
    OnGameStateChanged.Raise(newState);
}

void GameManager::UpdateGameState(GameState newGameState) {
    const bool endsLevel = EndsLevel(newGameState);
    // Known before the panels show, which must not promise what a result does not pay.
    if (endsLevel) LevelManager::instance().EndLevel(newGameState == GameState::Complete);
    SetState(newGameState);
    if (newGameState == GameState::Ready) check = true;
    if (!endsLevel) return;

    if (newGameState == GameState::Complete) {
        CompleteLevel();
    } else {
        FailLevel();
    }
    LevelManager& levels = LevelManager::instance();
    levels.canClick = true;
    check = false;
    levels.checkForLoad = true;
}

bool GameManager::EndsLevel(GameState result) const {
    const bool isResult = result == GameState::Complete || result == GameState::Fail;
    // Only a level that stands can end. One left without a result, by its offer's no-thanks or a restart, is
    // already on its way out, and while the first level loads none has opened: a result reported then would
    // move the counter for a level that nobody played.
    return isResult && check && LevelManager::instance().Phase() == LevelPhase::Standing;
}

bool GameManager::HasWonLevel() const {
    return LevelManager::instance().Phase() == LevelPhase::Won;
}

void GameManager::CompleteLevel() {
    ReportLevelPlayed(EndType::Success);
    LevelManager& levels = LevelManager::instance();
    levels.fastLoad = false;
    isBetting = false;
    levels.UnloadScene();
    levels.WinNextLevel();
    VibrationController::instance().Vibrate(VibrationType::SuSuccess);
}

void GameManager::FailLevel() {
    ReportLevelPlayed(EndType::Fail);
    isBetting = false;
    LevelManager::instance().UnloadScene();
    VibrationController::instance().Vibrate(VibrationType::Failture);
}

bool GameManager::ShowRewarded(bool isCompleted) {
    PelkoFramework::ShowRewardedVideo(CurrentSceneName(), isWatched.Snapshot());
    return isCompleted;
}

void GameManager::ShowInterstital() {
    PelkoFramework::ShowInterstitial(CurrentSceneName(), nullptr, nullptr, /*shouldCheckRating=*/true);
}
