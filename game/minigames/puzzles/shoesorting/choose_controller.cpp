/*
 * Moves tapped things from the pile into two boxes and judges them by name at the second pick.
 * Pick sends a pair to CarryPairOff and two unlike things through PutBack. From a pick until its
 * flight or the judging is over, selected is set and further taps are ignored. The number of
 * children left in firstParent decides when the level is won.
 */
#include "game/minigames/puzzles/shoesorting/choose_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pointer.h"
#include "game/minigames/puzzles/shoesorting/level_controller.h"
#include "game/minigames/puzzles/sorting/spawn_sorting.h"

namespace MiniGames::ShoeSorting {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kSlideSeconds = 0.2f;
// Far enough to be out of view.
constexpr float kSlide = 8;

// A thing in flight must neither fall nor plough through the pile.
void SetPhysical(Object& thing, bool isPhysical) {
    auto& body = thing.Get<Rigidbody>();
    body.isKinematic = !isPhysical;
    // Cleared both ways, so a thing put back on the pile starts from rest.
    body.velocity = body.angularVelocity = Vec3(0);
    thing.Get<Collider>().SetEnabled(isPhysical);
}

}  // namespace

void ChooseController::OnTouchDown() {
    if (LevelController::instance->levelState() != LevelController::LevelStates::Gameplay || selected) return;
    const Ray ray = cameraScene->ScreenPointToRay(Pointer::Position());
    const std::optional<RayHit> hit = Physics::Raycast(ray, Physics::kUnlimited, tapLayers);
    if (hit && hit->object->tag == targetTag) Pick(*hit->object);
}

void ChooseController::Pick(Object& thing) {
    Vibrate(VibrationType::Soft);
    thing.tag = enemyTag;
    selected = thing;
    pos.at(isSecond) = thing.Position();
    thing.SetParent(*parent);
    SetPhysical(thing, false);

    const Object& box = *boxes.at(isSecond);
    TweenRotateTo(thing, box.Rotation(), kFlightSeconds);
    const Tween flight = TweenMove(thing, box.Position(), kFlightSeconds);
    if (isSecond == 0) {
        selected1 = thing;
        flight.OnComplete(*this, [this] { selected = nullptr; });
        isSecond = 1;
        return;
    }

    isSecond = 0;
    // Judged at take-off, so the delays in PutBack and CarryPairOff have to outlast the flight of
    // 0.2 seconds.
    const bool isPair = thing.name == selected1->name;
    if (isPair) {
        CarryPairOff();
    } else {
        PutBack(*selected1, pos[0]);
        // Both return flights take equally long, so the end of the second one serves for both.
        PutBack(thing, pos[1]).OnComplete(*this, [this] {
            SetPhysical(*selected1, true);
            SetPhysical(*selected, true);
            selected = nullptr;
        });
    }
    onJudged.Raise(isPair);
}

// The boxes leave to the left, and come back empty from the right.
void ChooseController::CarryPairOff() {
    const Sequence slide(*this);
    // Relative to the start, x goes to -8, jumps to 8 and returns to 0; the pair is hidden while
    // out of view.
    slide.Append(TweenMove(*parent, Axis::X, -kSlide, kSlideSeconds).Relative().Delay(0.4f))
        .Append(TweenMove(*parent, Axis::X, 2 * kSlide, 0).Relative())
        .AppendCallback([this] {
            selected1->SetActive(false);
            selected->SetActive(false);
        });
    // Picked things have left the pile, so an empty one means the last pair, after which the boxes
    // stay away.
    if (firstParent->ChildCount() > 0) {
        slide.Append(TweenMove(*parent, Axis::X, -kSlide, kSlideSeconds).Relative());
    }
    slide.Id(GetObject()).OnComplete(*this, [this] { FinishPair(); });
}

void ChooseController::FinishPair() {
    selected = nullptr;
    if (firstParent->ChildCount() > 0) return;
    Sorting::kSpawnCount.Increase();
    Report(GameState::Complete);
}

Tween ChooseController::PutBack(Object& thing, const Vec3& place) {
    thing.tag = targetTag;
    thing.SetParent(*firstParent);
    return TweenMove(thing, place, kFlightSeconds).Delay(0.3f);
}

}  // namespace MiniGames::ShoeSorting
