#pragma once

#include <string_view>
#include <vector>

#include "content/art/widgets/basics.h"

namespace content::screens {

struct BackdropLook {
    engine::Color top;
    engine::Color bottom;
    // The opacity of the rays that turn behind the middle of the screen.
    float rays = 0;
    // Drift along the screen's edges, in turn.
    std::vector<std::string_view> emoji;
};

BackdropLook LoadingLook();
BackdropLook WinLook();
BackdropLook FailLook();

// Fills the parent with an opaque picture.
void AddBackdrop(engine::Object& parent, const BackdropLook& look);

// The game's name under its mascot.
void AddLogo(engine::Object& parent, engine::Vec2 at);

}  // namespace content::screens
