/*
 * Animates a key into its lock as one sequence of five steps of 0.3 s.
 */
#include "game/minigames/puzzles/chestopen/key_controller.h"

namespace MiniGames::ChestOpen {

void KeyController::GoKey(const Object& goPos) {
    constexpr float kStepSeconds = 0.3f;
    Object& key = GetObject();
    const Vec3 lock = goPos.Position();
    const auto turn = [&key](float degrees) {
        return TweenLocalRotate(key, {0, 0, degrees}, kStepSeconds, RotateMode::AddOwnAxes)
            .Ease(Ease::OutBack);
    };
    // The first step moves x and y together and leaves z alone. Only after the key has taken the
    // lock's rotation does the third step close the distance in z. The turns are added to that
    // rotation, so 90 and then -90 bring the key back to it.
    Sequence(*this)
        .Append(TweenMove(key, Axis::Y, lock.y, kStepSeconds))
        .Join(TweenMove(key, Axis::X, lock.x, kStepSeconds))
        .Append(TweenRotateTo(key, goPos.Rotation(), kStepSeconds))
        .Append(TweenMove(key, lock, kStepSeconds))
        .Append(turn(90))
        .Append(turn(-90))
        .Id(key);
}

}  // namespace MiniGames::ChestOpen
