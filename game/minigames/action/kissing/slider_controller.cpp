#include "game/minigames/action/kissing/slider_controller.h"

#include "engine/ik/look_at.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/minigames/action/kissing/kiss_control.h"
#include "game/minigames/action/kissing/level_controller.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::Kissing {

namespace {

// From the tap until the kiss leaves her hand.
constexpr float kWindUpSeconds = 0.5f;

bool IsHeartZone(const Collider& collider) {
    return collider.GetObject().name == "heartArea";
}

}  // namespace

void SliderController::Start() {
    MiniGameController::Start();
    firstpos = heart->Position();
}

void SliderController::OnTriggerEnter(Collider& other) {
    if (IsHeartZone(other)) iswiN = true;
}

void SliderController::OnTriggerExit(Collider& other) {
    if (IsHeartZone(other)) iswiN = false;
}

void SliderController::OnTouchDown() {
    if (LevelController::instance->levelState() != LevelStates::Gameplay || !isTouched) return;
    After(0.6f, [this] { heartRenderer->material.color.a = 1; });
    woman->SetTrigger("kiss");
    iswiN ? Hit() : Miss();
}

void SliderController::Hit() {
    Tweens::KillTarget(*slider);
    TweenLocalMove(*heart, kHeartDestination, 2).Delay(kWindUpSeconds).OnComplete(*this, [this] {
        CharmMan();
    });
    LevelController::instance->SetLevelState(LevelStates::WaitForNext);
    After(2.5f, [] {
        KissControl::instance->Check(true);
        LevelController::instance->SetLevelState(LevelStates::Win);
    });
}

void SliderController::CharmMan() {
    TweenScale(*heart, 0, 0.5f);
    Ref<Object>(male->FindChild("HeartStream"))->Get<ParticleSystem>().Play();
    const auto turnHead = [this](float weight) { male->Get<LookAtIk>().positionWeight = weight; };
    TweenFromTo(*this, 0, 1, 1, turnHead).Id(GetObject());
}

void SliderController::Miss() {
    isTouched = false;
    TweenMove(*heart, Extensions::GetRandom(poses)->Position(), 0.5f)
        .Ease(Ease::Linear)
        .Delay(kWindUpSeconds)
        .OnComplete(*this, [this] {
            heart->SetPosition(firstpos);
            heartRenderer->material.color.a = 0;
            isTouched = true;
        });
}

}  // namespace MiniGames::Kissing
