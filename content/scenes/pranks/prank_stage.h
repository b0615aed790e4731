#pragma once

// What the scenes of the couple pranks have in common.

#include <functional>
#include <string>

#include "content/scenes/stage.h"
#include "engine/camera/spline.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"

namespace content {

// Hides a finished widget at scale zero, and resizes its parts to look right when the rules open it to
// `openScale`.
Object& Collapse(Object& widget, float openScale);

// A collapsed progress bar under the shell's label, which looks full at the fill that wins.
art::Bar CollapsedBar(Object& hud, std::string emoji, float winningFill, float openScale);

// A button of the row of three choices, at scale zero. The columns are -1, 0 and 1.
Object& CollapsedChoice(Object& hud, std::string name, const art::Choice& choice, int column,
                        const Trackable& owner, std::function<void()> press);

// A disabled rig for the closing kiss.
KissingRig& AddKiss(Object& parent, FullBodyIk& one, FullBodyIk& other);

LookAtIk& AddGaze(const art::Person& person, Object& target, float weight);

// A cart on a straight track from the origin to that z.
DollyCart& AddCart(Scene& scene, std::string name, float endZ);

}  // namespace content
