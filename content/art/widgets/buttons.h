#pragma once

#include "content/art/widgets/basics.h"
#include "engine/ui/controls.h"

// A button's object carries its name and its panel. A placement without a size gets the button's usual one.
namespace art {

// The text may hold emoji.
engine::Button& TextButton(engine::Object& parent, std::string name, std::string text,
                           engine::Placement placement, Tone tone = Tone::Green);

// A text button with the sign that it plays a video.
engine::Button& VideoButton(engine::Object& parent, std::string name, std::string text,
                            engine::Placement placement, Tone tone = Tone::Gold);

engine::Button& IconButton(engine::Object& parent, std::string name, std::string_view emoji,
                           engine::Placement placement, Tone tone = Tone::Blue);

// Words alone, for the way out that should not compete with an offer.
engine::Button& QuietButton(engine::Object& parent, std::string name, std::string text,
                            engine::Placement placement);

struct Choice {
    std::string emoji;
    std::string caption;
    Tone tone = Tone::Blue;
    // Marks the choice as one that plays a video.
    bool video = false;
};

// A tile with a large picture over a caption. Three fit side by side, 170 apart.
engine::Button& ChoiceButton(engine::Object& parent, std::string name, const Choice& choice,
                             engine::Placement placement);

// The sign that something plays a video, 46 by 34.
engine::Object& VideoBadge(engine::Object& parent, engine::Placement placement);

}  // namespace art
