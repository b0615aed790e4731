#pragma once

// Widgets that start at scale zero, for the rules to open.

#include <functional>
#include <string>

#include "content/scenes/stage.h"

namespace content {

// Hides a finished widget at scale zero, and resizes its parts to look right when the rules open it to
// `openScale`.
Object& Collapse(Object& widget, float openScale);

// A collapsed progress bar under the shell's label, which looks full at the fill that wins.
art::Bar CollapsedBar(Object& hud, std::string emoji, float winningFill, float openScale);

// A button of the row of three choices, at scale zero. The columns are -1, 0 and 1.
Object& CollapsedChoice(Object& hud, std::string name, const art::Choice& choice, int column,
                        const Trackable& owner, std::function<void()> press);

}  // namespace content
