#pragma once

#include "engine/core/scene.h"

namespace content::screens {

// A level vanishes in the frame in which it ends, while the panels that replace it take a moment to fade in.
// The curtain hides the empty stage meanwhile: it drops with a flash, and fades once a level is there again.
void AddCurtain(engine::Scene& gameScene, int sortOrder);

}  // namespace content::screens
