#pragma once

#include <optional>

#include "content/art/widgets/basics.h"
#include "engine/ui/controls.h"

namespace art {

struct BarOptions {
    // Under the shell's level label. A bar that is taller than wide fills upwards.
    engine::Placement placement{.anchor = engine::anchor::kTop, .at = {0, -118}, .size = {300, 26}};
    Tone tone = Tone::Green;
    // Sits on the far end.
    std::string emoji;
    // Marks the fill amount that is to be reached.
    std::optional<float> goal;
    // The fill amount at which the bar looks full, for a level that is won before the amount reaches one.
    float fullAt = 1;
};

struct Bar {
    // Has a canvas group.
    engine::Object& root;
    // Starts empty: set its fill amount.
    engine::Image& fill;
};

Bar ProgressBar(engine::Object& hud, const BarOptions& options = {});

// A horizontal bar as a gauge from 0 to 1 that takes no touches; its emoji rides on the end of the fill.
engine::Slider& SliderBar(engine::Object& hud, const BarOptions& options = {});

}  // namespace art
