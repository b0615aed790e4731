#pragma once

#include "engine/core/scene.h"

namespace content::screens {

// A level vanishes in the frame in which it ends, while the panels that replace it take a moment to fade in.
// The curtain hides the empty stage: first behind the level's last picture, which the result dissolves over,
// and then behind a plain cloth, which fades once a level is there again.
void AddCurtain(engine::Scene& gameScene, int sortOrder);

}  // namespace content::screens
