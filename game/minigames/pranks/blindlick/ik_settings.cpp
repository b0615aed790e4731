/*
 * Runs the partner's repeating look cycle, blends the player's licking hand in and out, and fades
 * in the kiss at the winning end. The spawner must have made its characters before Initilize,
 * which reads their bodies and kiss points into the rig. From then on level states drive the
 * endings: Choose and LoseLevel stop the cycle, and WinButton and FailButton fade out the
 * partner's look-at.
 */
#include "game/minigames/pranks/blindlick/ik_settings.h"

#include "engine/ui/ui_tweens.h"
#include "game/minigames/pranks/blindlick/character_controller.h"
#include "game/minigames/pranks/blindlick/spawner.h"

namespace MiniGames::BlindLick {
namespace {

constexpr const char* kPlayHand = "PlayHand";
constexpr const char* kStopHand = "StopHand";

KissingRig::Partner AsPartner(const Visuals& person) {
    return {person.fullBodyBipedIK, person.kissMouth, person.kissLeft, person.kissRight};
}

}  // namespace

void IkSettings::Initilize() {
    blindLickLevelController->OnLevelStateChanged.Add(*this, &IkSettings::OnLevelStateChanged);
    kissingRig->partner1 = AsPartner(spawner->PlayerVisual());
    kissingRig->partner2 = AsPartner(spawner->TargetVisual());
}

void IkSettings::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Choose || state == LevelState::LoseLevel) StopEnemy();
    if (state == LevelState::WinButton || state == LevelState::FailButton) EnemyCloseLookAtIk();
    if (state == LevelState::WinButton) WinButtonKiss();
}

// One loop is 0.5 s back to the book, 2 s of rest, the warning effect at 2.5 s, 2 s more, then a
// 0.5 s turn from 4.5 s and Watching from 5 s to 7 s. Turning is set before the weight starts to
// fall and Watching only after it has reached zero, so the player has the whole turn in which to
// let go.
void IkSettings::EnemyLooking() {
    Sequence(*this)
        .AppendCallback([this] { characterController->look.Set(Look::Away); })
        .Append(TweenReading(1))
        .Join(TweenDangerArea(greenColor))
        .AppendInterval(2)
        .AppendCallback([this] { spawner->EnemyVisual().dangerFx->Play(); })
        .AppendInterval(2)
        .AppendCallback([this] { characterController->look.Set(Look::Turning); })
        .Append(TweenReading(0))
        .Join(TweenDangerArea(redColor))
        .AppendCallback([this] { characterController->look.Set(Look::Watching); })
        .AppendInterval(2)
        .Loops(kForever)
        .Id(GetObject());
}

// Tweens the stored reading weight and passes every step on to the partner's look-at.
Tween IkSettings::TweenReading(float weight) {
    return TweenWeight(*this, reading, weight, 0.5f,
                       [this](float now) { spawner->EnemyVisual().lookAtIK->positionWeight = now; });
}

Tween IkSettings::TweenDangerArea(Color color) {
    return TweenColor(*spawner->EnemyVisual().dangerAreaImg, color, 0.5f).Ease(Ease::InOutSine);
}

void IkSettings::StopEnemy() {
    StopHandLickPosIk();
    // The cycle loops forever under this object's id, so this kill is what ends it. It can end at
    // any point, and the look state stays as it was then.
    Tweens::Kill(GetObject());
    spawner->EnemyVisual().lookArea->SetActive(false);
}

void IkSettings::EnemyIkSetting() {
    spawner->EnemyVisual().bipedIK->leftHand.SetWeights(1);
}

void IkSettings::EnemyCloseLookAtIk() {
    spawner->EnemyVisual().TweenLookAt(0).Id(GetObject());
}

void IkSettings::PlayHandLickPosIk() {
    Tweens::Kill(kStopHand);
    spawner->PlayerVisual().TweenHand(Side::Right, 1).Id(kPlayHand);
}

void IkSettings::StopHandLickPosIk() {
    Tweens::Kill(kPlayHand);
    spawner->PlayerVisual().TweenHand(Side::Right, 0).Id(kStopHand);
}

void IkSettings::WinButtonKiss() {
    // The rig starts disabled, so it is enabled before its weight rises. The kiss is whole 1.5
    // seconds after the call.
    kissingRig->SetEnabled(true);
    TweenField(*kissingRig, kissingRig->weight, 1, 0.5f).Delay(1).Id(GetObject());
}

}  // namespace MiniGames::BlindLick
