#pragma once

#include <functional>

#include "engine/tween/tween.h"

// The shell's own tweens that run on through a result's stop of every tween: the loading overlay's fade and
// spinner, the VIP offer's shine, the buttons that scale in. Each is kept under its target until it ends or
// its owner drops it, and one that was still running when every tween stopped starts again from where it was
// left.
namespace ShellTweens {

// Starts the tween now and keeps it, in place of the one kept under the same target, which stops.
void Keep(const engine::Trackable& target, std::function<engine::Tween()> start);
// Stops the tween kept under the target, and forgets it.
void Drop(const engine::Trackable& target);
// Whether the tween kept under the target is running, also in its delay.
bool IsRunning(const engine::Trackable& target);
// Stops every tween of the game, as every result does, then starts again the kept ones that were running.
void StopEveryTween();

}  // namespace ShellTweens
