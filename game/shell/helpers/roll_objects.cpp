/*
 * Starts two endless tweens on its object: a one-second move that swings back, and a full turn
 * every three seconds.
 */
#include "game/shell/helpers/roll_objects.h"

#include "engine/tween/object_tweens.h"

using namespace engine;

void RollObjects::Start() {
    TweenLocalMove(GetObject(), Axis::Y, 0.1f, 1).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
    TweenLocalRotate(GetObject(), {0, 360, 0}, 3, RotateMode::AddOwnAxes)
        .Ease(Ease::Linear)
        .Loops(kForever, LoopType::Incremental);
}
