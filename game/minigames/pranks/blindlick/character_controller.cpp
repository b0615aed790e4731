/*
 * Turns touches into licks and level states into staged endings. A hold must outlast a short grace
 * time before Update lets it fill the bar, and each frame of filling also checks whether the
 * partner is looking. Play begins with a touch in Ready, which changes the level's state; that
 * change comes back through OnLevelStateChanged, where the characters are posed. All characters
 * are reached through the spawner, so it must have been initialised first.
 */
#include "game/minigames/pranks/blindlick/character_controller.h"

#include "game/minigames/pranks/blindlick/ik_settings.h"
#include "game/minigames/pranks/blindlick/progress_bar.h"
#include "game/minigames/pranks/blindlick/spawner.h"

namespace MiniGames::BlindLick {
namespace {

constexpr int kPlayCamera = 1;
constexpr int kVipCamera = 2;
// A hold shorter than this neither fills the bar nor gets the player caught.
constexpr float kGraceSeconds = 0.3f;

}  // namespace

void CharacterController::Initilize() {
    blindLickLevelController->OnLevelStateChanged.Add(*this, &CharacterController::OnLevelStateChanged);
}

bool CharacterController::IsInPlay() const {
    // Both are needed: the shell stays in GamePlay for seconds after the level has moved on to an
    // ending.
    return ShellState() == GameState::GamePlay && State() == LevelState::Gameplay;
}

void CharacterController::OnTouchDown() {
    isDragging = true;
    if (State() == LevelState::Gameplay) spawner->PlayerVisual().toungue->PlayOpenAnim();
    if (IsInPlay()) {
        touchDelayCheck = After(kGraceSeconds, [this] { checkTouchDelay = true; });
        ikSettings->PlayHandLickPosIk();
        spawner->TargetVisual().ManLook();
        spawner->PlayerVisual().PlayerLookAtTarget();
    }
    // Tested after the block above, so the touch that starts the game does not start a lick as
    // well. The finger has to come down again for that.
    if (State() == LevelState::Ready && ReportPlayIfReady()) BeginPlay();
}

void CharacterController::BeginPlay() {
    // Listeners run inside this call, so the partner begins to look before the camera changes.
    blindLickLevelController->SetState(LevelState::Gameplay);
    cameraController->ChangeCamera(kPlayCamera);
    // The bar opens only once the task has shrunk away, 0.6 s in all.
    Sequence(*this)
        .Append(TweenScale(*task, 0, 0.3f).Ease(Ease::InBack))
        .Append(TweenScale(*bar, kOpenBarScale, 0.3f).Ease(Ease::OutBack))
        .Id(GetObject());
}

void CharacterController::OnTouchUp() {
    isDragging = false;
    // A loss can come with the finger still down, so the tongue is closed for a release then too.
    if (State() == LevelState::LoseLevel || State() == LevelState::Gameplay) {
        spawner->PlayerVisual().toungue->PlayCloseAnim();
    }
    // Past this point the release undoes a lick. After an ending has begun, the poses belong to
    // that ending and must not be touched.
    if (!IsInPlay()) return;
    // Without this, a tap of 0.2 s would still set checkTouchDelay at 0.3 s, and the next touch
    // would skip its grace time.
    touchDelayCheck.Stop();
    checkTouchDelay = false;
    ikSettings->StopHandLickPosIk();
    spawner->TargetVisual().ManStopLook();
    spawner->PlayerVisual().PlayerStopLookAtTarget();
}

void CharacterController::Update() {
    if (isDragging && checkTouchDelay) OnDrag();
}

void CharacterController::OnDrag() {
    // A level that ends under a held finger leaves isDragging and checkTouchDelay set, so Update
    // keeps calling. This stops the bar and a second loss.
    if (State() != LevelState::Gameplay) return;
    progressBar->Progress();
    // Being seen counts even against the lick that has just filled the bar.
    if (IsLooking()) blindLickLevelController->UpdateToLoseStateShort();
}

void CharacterController::OnLevelStateChanged(LevelState state) {
    // Runs for changes made by any component, the buttons included. States not listed, such as
    // Pause, change no pose.
    switch (state) {
        case LevelState::Gameplay:
            spawner->EnemyVisual().OpenLookArea();
            ikSettings->EnemyLooking();
            break;
        case LevelState::Choose: StopForChoice(); break;
        case LevelState::WinButton: PlayKissEnding(); break;
        case LevelState::FailButton: PlayWalkOutEnding(); break;
        case LevelState::VipButton: PlayVipEnding(); break;
        case LevelState::LoseLevel: PlayCaughtEnding(); break;
        default: break;
    }
}

void CharacterController::StopForChoice() {
    // The bar can fill while the finger is down, and OnTouchUp does not close the tongue in
    // Choose, so it is closed here.
    spawner->PlayerVisual().toungue->PlayCloseAnim();

    Visuals& target = spawner->TargetVisual();
    target.CloseLookAtIk();
    target.ManGetUp();
    target.TargetStandUpIceCreamPos();
    target.StopHeartFx();

    Visuals& enemy = spawner->EnemyVisual();
    enemy.EnemyStopHoldBook();
    enemy.CloseBook();
    enemy.CloseLookAtIk();
    enemy.StopDangerFx();
}

void CharacterController::PlayKissEnding() {
    // The choice has already stopped the looks of the other two; this call is what stops the
    // player's.
    CloseAllLookAts();
    spawner->EnemyVisual().Move(womanYellPos->Position(), 0.5f);
    spawner->PlayerVisual().PlayWinButtonStandup();
    spawner->PlayerVisual().KissMove(*playerDownPos, 0.3f);
    spawner->EnemyVisual().PlayWinButtonAngry();
    spawner->TargetVisual().PlayWinButtonStandup();
    spawner->TargetVisual().TargetStopHoldIceCream();
}

void CharacterController::PlayWalkOutEnding() {
    CloseAllLookAts();
    // Seats the man again, since the choice had made him get up.
    spawner->TargetVisual().TargetSit();
    spawner->PlayerVisual().PlayWalkAnim();
    spawner->PlayerVisual().LoseButtonWalkMove(*loseButtonDownPos, *loseButtonWalkPos, 1);
    spawner->EnemyVisual().PlayCauthLoseReactAnim();
    spawner->TargetVisual().TargetStopHoldIceCream();
}

void CharacterController::PlayVipEnding() {
    Visuals& player = spawner->PlayerVisual();
    // Only the player's look is still on here, as StopForChoice ended the others.
    player.CloseLookAtIk();
    player.PlayVipButtonStandup();
    player.Move(playerLickPos->Position(), 0.3f);
    player.PlayerLickSpineIkOpen();
    spawner->TargetVisual().ManLookLickIceCream();
    // The camera cuts 0.2 s after the player's 0.3 s move has ended.
    After(0.5f, [this] { cameraController->ChangeCamera(kVipCamera); });
}

// Being caught can come straight from Gameplay, without StopForChoice, so the book, the looks and
// the tongue are all put away here. The shell is told of the loss later, by the level controller,
// which leaves time for the scene to play.
void CharacterController::PlayCaughtEnding() {
    Visuals& player = spawner->PlayerVisual();
    Visuals& enemy = spawner->EnemyVisual();
    enemy.CloseBook();
    CloseAllLookAts();
    spawner->TargetVisual().ManStopLook();
    enemy.EnemyStopHoldBook();
    player.toungue->PlayCloseAnim();
    enemy.PlayCauthLoseYellAnim();
    player.PlayCauthLoseReactAnim();
    player.Move(playerDownPos->Position(), 0.3f);
    spawner->TargetVisual().TargetStopHoldIceCream();
}

void CharacterController::CloseAllLookAts() {
    spawner->EnemyVisual().CloseLookAtIk();
    spawner->TargetVisual().CloseLookAtIk();
    spawner->PlayerVisual().CloseLookAtIk();
}

}  // namespace MiniGames::BlindLick
