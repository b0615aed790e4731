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

// Fills the parent with the game's name and mascot, and a line of text near the bottom.
void AddTitleCard(engine::Object& parent, std::string line);

}  // namespace content::screens
