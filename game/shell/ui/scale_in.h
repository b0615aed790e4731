#pragma once

#include "engine/core/object.h"

// Hides a button at once and scales it in after the delay, whatever its tweens were doing; a result's stop of
// every tween does not stop that.
void ScaleInAfter(engine::Object& button, float delay);
// Hides a button at once, and stops whatever was scaling it.
void HideAtOnce(engine::Object& button);
// Shrinks a button to nothing after the delay, in place of what was scaling it in. A result's stop of every
// tween leaves it where it got to.
void ScaleOutAfter(engine::Object& button, float delay);
// Whether any of the button shows.
bool IsShowing(const engine::Object& button);
