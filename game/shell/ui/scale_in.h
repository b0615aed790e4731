#pragma once

#include "engine/core/object.h"

// Hides a button at once and scales it in after the delay, whatever its tweens were doing; a result's stop of
// every tween does not stop that.
void ScaleInAfter(engine::Object& button, float delay);
// Hides a button at once, and stops whatever was scaling it.
void HideAtOnce(engine::Object& button);
