/*
 * Sets up the couple and the player, turns touches into the stolen handhold, and passes level
 * changes on to the walk and the endings. The first touch starts play 0.3 seconds later. A touch
 * during play makes the hands reach, and after a gate of the same length each held frame fills the
 * bar through OnDrag and risks a look from the bride. LevelController calls Initilize once its
 * instance and the Ready state are set, and DeInitilize when it is destroyed.
 */
#include "game/minigames/pranks/handhold/characters.h"

#include "game/minigames/pranks/handhold/fx_controller.h"
#include "game/minigames/pranks/handhold/game_events.h"
#include "game/minigames/pranks/handhold/scene_data.h"

namespace MiniGames::HandHold {
namespace {

constexpr float kStartSeconds = 0.3f;
constexpr float kHoldGateSeconds = 0.3f;
// In degrees a second. The view widens again only up to the limit.
constexpr float kZoomIn = 1;
constexpr float kZoomOut = 2;
constexpr float kZoomOutLimit = 22;

bool IsIn(LevelState state) {
    return LevelController::current->State() == state;
}

}  // namespace

void Characters::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Characters::OnLevelStateChanged);
    player = Spawn(static_cast<int>(playerGender), *playerPos);
    bride = Spawn(static_cast<int>(coupleLeftGender), *coupleLefPos);
    groom = Spawn(static_cast<int>(coupleRightGender), *coupleRightPos);
    DressForScenery();

    // Each hand is tied to an anchor on the other person, so both have to be spawned by now.
    bride->fullBodyBiped->rightHand = {groom->rightHandPos, 1, 1};
    groom->fullBodyBiped->leftHand = {bride->leftHandPos, 1, 1};
    player->animator->SetTrigger("PlayerIdle");
    bride->animator->SetTrigger("CoupleLeftIdle");
    groom->animator->SetTrigger("CoupleRightIdle");

    bride->interactionSystem->SetEnabled(false);
    bride->lookAtIK->bodyWeight = 0.5f;
    bride->lookAtIK->headWeight = 1;
    bride->OpenDangerArea();
    GameEvents::current->Failtrigger.Add(*this, &Characters::Failtrigger);
    groom->biped->leftHand.target = rightCoupleRightHandTouchPosT;
}

void Characters::DeInitilize() {
    // At teardown either of the two may already be gone.
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
    if (GameEvents::current) GameEvents::current->Failtrigger.Remove(*this);
}

Ref<HandHold::Visuals> Characters::Spawn(int gender, Object& place) const {
    // With two templates, 0 and 1 give a person, and -1 or 2 gives null. Initilize uses the result
    // straight away, so each gender chosen needs its template.
    if (gender < 0 || gender >= std::ssize(Visuals)) return nullptr;
    return Instantiate(Visuals[gender], place).Get<HandHold::Visuals>();
}

void Characters::DressForScenery() {
    // The index grows with each win: 4 gives scenery 0, where the bride has isGelin set, and 5
    // gives scenery 1.
    const int scenery = SceneData::HandHoldIndex() % 2;
    envoriment.at(scenery)->SetActive(true);
    bride->isGelin = scenery == 0;
    groom->ChangeRandomMaterial();
    if (bride->isGelin) {
        bride->ChangeRandomMaterial();
        player->ChangeRandomMaterial();
    } else {
        bride->Envo2Clothes();
        player->Envo2Clothes2();
    }
}

void Characters::Update() {
    playerRightHandTouchPosT->SetPosition(inteLpOS->Position());
    rightCoupleRightHandTouchPosT->SetPosition(inteRpOS->Position());

    // The bar comes first: filling it in the very frame in which she looks is a win.
    const bool isHolding = isDragging && check;
    if (isHolding) OnDrag();
    // Asked again because OnDrag may just have won.
    if (!IsIn(LevelState::GamePlay)) return;
    if (isHolding && bride->isLooking()) GetCaught();
    // Three seconds of holding narrow the view by 3 degrees, and half that time without a finger
    // widens it by as much, up to the limit.
    if (!isDragging && vc->fieldOfView <= kZoomOutLimit) vc->fieldOfView += kZoomOut * Time::Delta();
}

void Characters::OnDrag() {
    if (!IsIn(LevelState::GamePlay)) return;
    bar->Progress();
    vc->fieldOfView -= kZoomIn * Time::Delta();
}

void Characters::OnTouchDown() {
    if (!doNothingfail) return;
    if (IsIn(LevelState::Ready) && ReportPlayIfReady()) {
        Vibrate(VibrationType::Medium);
        After(kStartSeconds, [] { LevelController::current->UpdateLevelState(LevelState::GamePlay); });
        TweenScale(bar->GetObject(), Bar::kOpenScale, 0.5f).Ease(Ease::InBack);
        TweenScale(*task, 0, 0.5f).Ease(Ease::InBack);
    }
    // The touch that starts play still finds Ready here, so the hand is taken by a later one.
    if (IsIn(LevelState::GamePlay) && !groom->interactionGoing) Reach();
    isDragging = true;
}

void Characters::Reach() {
    Vibrate(VibrationType::Medium);
    touchCheck = After(kHoldGateSeconds, [this] { check = true; });
    player->BippedRight(*playerRightHandTouchPosT);
    groom->BippedLeft(*rightCoupleRightHandTouchPosT);
    FxController::current->PlayHearts();
    tuto->Kill();
}

void Characters::OnTouchUp() {
    Vibrate(VibrationType::Soft);
    if (IsIn(LevelState::GamePlay)) {
        // Otherwise the gate of a short tap would open after the release, and the next touch would
        // count at once.
        touchCheck.Stop();
        check = false;
        player->TouchUpoedR();
        groom->TouchUpoedL();
        FxController::current->StopHearts();
    }
    isDragging = false;
}

void Characters::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::GamePlay && onceCheck) BeginWalk();
    // The win clears the flag, so a Lose that follows it plays nothing.
    if (state == LevelState::Win && once) PlayWinEnding();
    if (state == LevelState::Lose && once) PlayLoseEnding();
}

void Characters::BeginWalk() {
    onceCheck = false;
    player->animator->SetTrigger("PlayerWalk");
    bride->animator->SetTrigger("CoupleLeftWalk");
    groom->animator->SetTrigger("CoupleRightWalk");
    bride->ChangeLookObj(*groom->head);
    cameraController->ChangeCamera(kWalkCamera);
    tuto->PlayTapLoop();
}

}  // namespace MiniGames::HandHold
