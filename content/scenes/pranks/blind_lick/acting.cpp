/*
 * Adds the staging to a level whose outcome is decided elsewhere: it listens to the level's state
 * changes and answers with steps, turns, speech balloons, effects and banners. Start fetches the
 * three spawned people and subscribes; after that Update keeps the lean, the tongue and the
 * partner's face in line with the current look weights. Nothing here changes the level's state.
 */
#include "content/scenes/pranks/blind_lick/acting.h"

#include "content/scenes/pranks/blind_lick/cast.h"
#include "engine/physics/collider.h"
#include "game/minigames/pranks/blindlick/spawner.h"

namespace content::blind_lick {
namespace {

using namespace MiniGames::BlindLick;

// Where people stand when they have got up from the sofa.
constexpr float kBeforeSofaZ = -0.55f;
// In the space of the man's held item, so the point follows his hand.
constexpr Vec3 kScoop{0, 0.19f, 0};
constexpr float kLongestTongue = 0.36f;

art::Person& PersonOf(const Visuals& visuals) {
    return visuals.GetObject().Get<art::Person>();
}

void StepTo(const Visuals& person, float z) {
    TweenMove(person.GetObject(), Axis::Z, z, 0.4f).Ease(Ease::InOutSine);
}

void TurnTo(const Visuals& person, float facing) {
    TweenRotate(person.GetObject(), {0, facing, 0}, 0.4f).Ease(Ease::InOutSine);
}

// The balloon hangs on the head and so moves with it. It is shrunk to nothing first, or it would
// be visible during the delay.
void Say(const Visuals& person, std::string line, float delay) {
    Object& balloon = art::SpeechBalloon(*PersonOf(person).head, std::move(line), {0, 0.3f, 0}).root;
    balloon.SetLocalScale(0);
    MiniGames::PopUp(balloon).Delay(delay);
}

}  // namespace

void Acting::Start() {
    player = rules->spawner->PlayerVisual();
    man = rules->spawner->TargetVisual();
    partner = rules->spawner->EnemyVisual();
    rules->blindLickLevelController->OnLevelStateChanged.Add(*this, &Acting::OnLevelStateChanged);

    player->GetObject().tag = "Player";
    // Gives the player a body and a tag that trigger volumes can notice. A height of 1.7 centred
    // at 0.85 puts the capsule's lower end on the floor.
    player->GetObject().Add<CapsuleCollider>(0.2f, 1.7f).center = {0, 0.85f, 0};
    // Taken from the hand once; the target does not follow if the hand moves later.
    player->lookPos->SetPosition(man->rightHandPoser->Position() + Vec3(0.15f, 0.3f, -0.35f));
}

void Acting::Update() {
    player->animator->SetFloat(kLeanParameter, player->lookAtIK->positionWeight);
    StretchTongueToTheScoop();
    // Her frown melts while she reads.
    const float reading = partner->lookAtIK->positionWeight;
    // Replaces the whole expression each frame, so anything set on her face elsewhere is lost. At
    // a weight of 0.5 the values are -0.3, -0.4 and -0.3.
    PersonOf(*partner).face->expression = {
        .angry = -0.6f * reading, .gazeX = -0.8f * reading, .gazeY = -0.6f * reading};
}

// Turns the tongue towards the scoop, then stretches it along its z axis to end 0.03 short. At a
// distance of 0.2 the reach is 0.17; at 0.5 it is capped at 0.36.
void Acting::StretchTongueToTheScoop() {
    Object& tongue = *player->toungue->tongueObj;
    const Vec3 scoop = man->holdItemPlayer->TransformPoint(kScoop);
    tongue.LookAt(scoop);
    const float reach = std::min(glm::distance(scoop, tongue.Position()) - 0.03f, kLongestTongue);
    tongue.SetLocalScale({1, 1, reach / kTongueLength});
}

void Acting::OnLevelStateChanged(LevelState state) {
    // Stops a tween still running on the banner, which would otherwise compete with the new one
    // over its scale.
    Tweens::KillTarget(*question);
    TweenScale(*question, state == LevelState::Choose ? 1 : 0, 0.3f);
    switch (state) {
        case LevelState::Gameplay: TweenScale(*player->youText, 0, 0.3f).Delay(2); break;
        case LevelState::Choose:
            rules->cameraController->ChangeCamera(kWideCamera);
            player->CloseLookAtIk();
            DropDisguise();
            StepTo(*man, kBeforeSofaZ);
            Say(*man, "Nice moustache!", 0.4f);
            break;
        case LevelState::WinButton: ActKiss(); break;
        case LevelState::FailButton: ActWalkOut(); break;
        case LevelState::VipButton: ActFeast(); break;
        case LevelState::LoseLevel: ActCaught(); break;
        default: break;
    }
}

// Called on both Choose and LoseLevel. The props are only scaled to nothing, so references to them
// stay valid.
void Acting::DropDisguise() {
    fx::Playing(fx::SparkleBurst(*PersonOf(*player).head, {.scale = 0.6f}));
    for (const Ref<Object>& prop : {player->glass, player->blindStick, player->holdItemPlayer})
        TweenScale(*prop, 0, 0.3f).Ease(Ease::InBack);
}

void Acting::ActKiss() {
    TurnTo(*man, 265);
    TurnTo(*partner, 215);
    man->hearts->Play();
    fx::Playing(fx::Anger(*PersonOf(*partner).head));
    After(1.4f, [this] {
        MiniGames::PopUp(*won);
        fx::Playing(fx::Confetti(GetScene(), {.at = {-0.3f, 1.2f, -0.3f}}));
    });
}

void Acting::ActWalkOut() {
    rules->cameraController->ChangeCamera(kDoorCamera);
    // Back to the depth of the seats, undoing his step forward on Choose.
    StepTo(*man, 0);
    Say(*player, "I was never here.", 1.3f);
}

void Acting::ActFeast() {
    TurnTo(*player, 120);
    man->hearts->Play();
    fx::Playing(fx::Anger(*PersonOf(*partner).head));
    fx::Playing(fx::ConfettiRain(GetScene(), {.at = {0, 3.2f, -0.4f}}));
    Say(*man, "It's all yours!", 1.5f);
}

void Acting::ActCaught() {
    rules->cameraController->ChangeCamera(kWideCamera);
    DropDisguise();
    StepTo(*partner, kBeforeSofaZ);
    TurnTo(*partner, 232);
    TurnTo(*player, 150);
    fx::Playing(fx::Anger(*PersonOf(*partner).head));
    fx::Playing(fx::Sweat(*PersonOf(*player).head));
    MiniGames::PopUp(*busted);
    Say(*partner, "Buy your own!", 1);
}

}  // namespace content::blind_lick
