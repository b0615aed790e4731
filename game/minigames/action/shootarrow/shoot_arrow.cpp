/*
 * Turns a drag into aim and a release into a shot at the man under the crosshair. While a drag
 * lasts, Update turns `follow` and picks the crosshair's picture; OnTouchUp counts the hit at once
 * and starts Shoot, which waits for the archer's pose, looses the arrow and then changes the
 * couple. Shoot ends by starting DrawBow, which alone makes the bow ready again. Two flags overlap
 * to keep shots apart: isShooting holds from the release until the man is marked, and isPullable
 * stays false from the start of the shot until the next draw is over.
 */
#include "game/minigames/action/shootarrow/shoot_arrow.h"

#include "engine/ik/full_body_ik.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/minigames/action/shootarrow/level_controller.h"
#include "game/minigames/action/shootarrow/random_opener.h"

namespace MiniGames::ShootArrow {
namespace {

constexpr float kFullWeight = SkinnedMeshRenderer::kFullWeight;
constexpr float kFurthestUpOrLeft = 345;
constexpr float kFurthestDown = 34;
constexpr float kFurthestRight = 18;

// For an angle as the engine reports it, from 0 to 360.
float KeptInView(float degrees, float highest) {
    // Angles wrap at 0, so a view turned up or left reads just under 360. 340 lies between 200 and
    // 345 and becomes 345; 350 passes. Going the other way, 40 with a highest of 34 becomes 34. A
    // sum slightly below 0 or above 360 passes unchanged too.
    if (degrees > 200 && degrees < kFurthestUpOrLeft) return kFurthestUpOrLeft;
    if (degrees > highest && degrees < 100) return highest;
    return degrees;
}

Ref<Object> UnderCrosshair() {
    const Object& camera = Camera::Main()->GetObject();
    const auto hit = Physics::Raycast({camera.Position(), camera.Forward()});
    return hit ? hit->object : Ref<Object>();
}

bool IsMan(const Object& object) {
    // Matches any name that contains "man", in lower case. Smite relies on this when it renames a
    // man who has been hit.
    return object.name.find("man") != std::string::npos;
}

// The object that is hit may be a holder at the height of the heart, with the person below it.
template <class T>
Ref<T> PartOf(const Object& person) {
    return Ref<T>(person.FindInChildren<T>());
}

}  // namespace

void ShootArrow::Start() {
    MiniGameController::Start();
    drawing = StartRoutine(DrawBow());
}

bool ShootArrow::CanAim() const {
    return isPullable && LevelController::instance->levelState() == LevelController::LevelStates::Gameplay;
}

void ShootArrow::Update() {
    if (isDrag) OnDrag();
}

void ShootArrow::OnDrag() {
    if (!CanAim()) return;
    // With nothing under the crosshair the last picture stays.
    if (const Ref<Object> seen = UnderCrosshair()) target->sprite = targetTexts[IsMan(*seen) ? 1 : 0];
    TurnAim(glm::clamp(inputHandler->DragDelta(), -dragSpeedLimit, dragSpeedLimit));
}

void ShootArrow::TurnAim(Vec2 drag) {
    const Vec3 angles = follow->EulerAngles();
    // Pitch grows downwards, so an upward drag is subtracted. The roll is kept as it was.
    follow->SetEulerAngles({KeptInView(angles.x - drag.y * dragSpeed, kFurthestDown),
                            KeptInView(angles.y + drag.x * dragSpeed, kFurthestRight), angles.z});
}

void ShootArrow::OnTouchUp() {
    // Cleared before the early returns, so that a release which fires nothing still ends the drag.
    isDrag = false;
    if (!CanAim() || isShooting) return;
    const Ref<Object> man = UnderCrosshair();
    if (!man || !IsMan(*man)) return;

    isShooting = true;
    // The hit counts at the release, before the arrow flies. That is sound only because the man is
    // already chosen and nothing later in Shoot can miss.
    LevelController::instance->WinCheck(++isWin);
    // Off the bow, the arrow no longer follows the archer's hands while it turns and flies.
    shootedArrow->SetParent(*parent);
    TweenRotateTo(*shootedArrow, LookRotation(man->Position() - shootedArrow->Position()), 0.2f);
    Vibrate(VibrationType::Heavy);
    StartRoutine(Shoot(man));
}

Routine ShootArrow::Shoot(Ref<Object> man) {
    // The archer may still be in another animation at the release. The shot is already claimed by
    // isShooting, so waiting here cannot let a second one in.
    co_await Until([this] { return woman->IsIn("Idle"); });
    // The first draw may still be counting its second, and would free the bow in the middle of this shot.
    drawing.Stop();
    isPullable = false;
    woman->SetTrigger("Hit");
    co_await Seconds(0.1f);
    LooseArrow(*man);
    // The flight began with LooseArrow and takes 0.3 s, so the couple reacts 0.1 s after the arrow
    // lands.
    co_await Seconds(0.4f);
    Smite(*man);
    // Can be dropped before the new draw ends, because isPullable is still false and CanAim
    // refuses until DrawBow sets it.
    isShooting = false;
    drawing = StartRoutine(DrawBow());
}

void ShootArrow::LooseArrow(const Object& man) {
    target->sprite = targetTexts[0];
    shootedArrow->SetActive(true);
    arrow->SetActive(false);
    TweenMove(*shootedArrow, man.Position(), 0.3f).OnComplete(*this, [this] {
        shootedArrow->SetActive(false);
        arrow->SetActive(true);
        // Both arrows need the same parent before the move below, since it copies a local position
        // from one to the other.
        shootedArrow->SetParent(*arrow->Parent());
        TweenLocalMove(*shootedArrow, arrow->LocalPosition(), 0.1f);
    });
    // OutBack overshoots, so the string springs a little past rest before it settles.
    TweenDraw(kFullWeight, 0, 0.05f).Ease(Ease::OutBack);
}

void ShootArrow::Smite(Object& man) {
    // The partner is found by position: she must be the third child of the man's parent.
    const Object& partner = man.Parent()->Child(2);
    // The parts are looked up once here and held by the closure, which runs at every step of the
    // tween.
    const auto letGo = [his = PartOf<FullBodyIk>(man), hers = PartOf<FullBodyIk>(partner)](float weight) {
        his->leftHand.SetWeights(weight);
        hers->rightHand.SetWeights(weight);
    };
    const auto melt = [his = PartOf<RandomOpener>(man), hers = PartOf<RandomOpener>(partner)](float weight) {
        his->active->SetBlendShapeWeight(kSmittenShape, weight);
        hers->active->SetBlendShapeWeight(kSmittenShape, weight);
    };
    TweenFromTo(*this, 1, 0, 0.4f, letGo).Id(GetObject());
    TweenFromTo(*this, 0, kFullWeight, 0.4f, melt).Id(GetObject());
    PartOf<Animator>(man)->SetTrigger("Hit");
    After(0.4f, [hers = PartOf<Animator>(partner)] { hers->SetTrigger("Hit"); });
    // The new name no longer contains "man", so the crosshair ignores him and he cannot be counted
    // again.
    man.name = "win";
}

Routine ShootArrow::DrawBow() {
    co_await Until([this] { return woman->IsIn("Draw"); });
    // Only meaningful after the wait above, as the time belongs to whichever animation is playing.
    // The bow bends from the halfway point of the draw.
    co_await Until([this] { return woman->NormalizedTime() >= 0.5f; });
    wait = false;
    TweenDraw(0, kFullWeight, 0.4f).OnComplete(*this, [this] { wait = true; });
    co_await Until([this] { return wait; });
    wait = false;
    co_await Seconds(1);
    isPullable = true;
}

Tween ShootArrow::TweenDraw(float from, float to, float seconds) {
    const auto bend = [this](float weight) {
        if (bow) bow->SetBlendShapeWeight(kDrawShape, weight);
    };
    return TweenFromTo(*this, from, to, seconds, bend).Id(GetObject());
}

}  // namespace MiniGames::ShootArrow
