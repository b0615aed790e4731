#pragma once

#include "content/art/widgets/basics.h"

namespace art {

// A widget that shows words: scale or switch `root`, and write to `label`.
struct Caption {
    engine::Object& root;
    engine::Text& label;
};

// The line that says what to do, along the bottom of the screen unless placed elsewhere.
Caption TaskBanner(engine::Object& hud, std::string_view emoji, std::string task,
                   engine::Placement placement = {.anchor = engine::anchor::kBottom, .at = {0, 98}},
                   Tone tone = Tone::Gold);

// The task banner of a level that waits for a first touch: a throbbing "Tap to start" stands over it.
Caption StartBanner(engine::Object& hud, std::string_view emoji, std::string task);

// A place for a shout that leaves the heads of standing people clear.
inline constexpr engine::Placement kHighBanner{.anchor = engine::anchor::kTop, .at = {0, -195}};

// A tilted shout such as "Busted!", which may hold emoji. Its root starts at scale zero: scale it to one.
Caption PopInBanner(engine::Object& hud, std::string text, Tone tone = Tone::Pink,
                    engine::Placement placement = {.anchor = engine::anchor::kTop, .at = {0, -230}});

// A dark pill with a number or a short text, and an emoji on its left end. Without an emoji it has a coin.
Caption CounterPill(engine::Object& hud, std::string_view emoji, std::string text,
                    engine::Placement placement);

}  // namespace art
