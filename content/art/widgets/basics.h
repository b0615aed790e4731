#pragma once

#include <string>
#include <string_view>

#include "content/art/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Widgets are laid out for a frame of 540 by 960 units, y up. Each function makes a child of `parent`.
namespace art {

// The shell's level label, coins and toggle take this much of the top of the safe area.
inline constexpr float kShellHudHeight = 90;

enum class Tone { Gold, Green, Blue, Red, Purple, Pink, Grey, White, Dark };

// The placement, with the usual size if it names none.
engine::Placement OrSized(engine::Placement placement, engine::Vec2 usualSize);

// The glossy panel with a lip and a white border that buttons and banners are made of.
engine::PanelStyle CandyStyle(Tone tone, float radius = 26);

// A screen canvas for a level. Returns its safe area, which is the parent to give to widgets.
engine::Object& Hud(engine::Scene& scene, std::string name = "Hud",
                    int sortOrder = engine::sort_order::kLevel);

// A child that covers the part of the screen that no notch does. The parent must fill the screen.
engine::Object& SafeArea(engine::Object& parent);

// Outlined white text that shrinks to fit. Without a size, the placement gets one line of the frame's width.
engine::Text& Label(engine::Object& parent, std::string text, engine::Placement placement, float size = 36,
                    engine::Color color = palette::kWhite);

// Dark text without an outline, for light grounds.
engine::Text& BodyText(engine::Object& parent, std::string text, engine::Placement placement,
                       float size = 24);

engine::Image& Panel(engine::Object& parent, const engine::Placement& placement, Tone tone = Tone::Purple,
                     float radius = 26);

// A plain cream sheet for dialogs and lists.
engine::Image& Card(engine::Object& parent, const engine::Placement& placement);

// Darkens all that lies under it.
engine::Image& Dimmer(engine::Object& parent, float opacity = 0.7f);

// An emoji with a white border, tilted anticlockwise by `tilt` degrees.
engine::Image& Icon(engine::Object& parent, std::string_view emoji, const engine::Placement& placement,
                    float tilt = 0);

// A soft spot of light.
engine::Image& Glow(engine::Object& parent, const engine::Placement& placement, engine::Color color);

// Rays that fade from the centre of the placement out to half its width.
engine::Object& Sunburst(engine::Object& parent, const engine::Placement& placement, engine::Color color);

engine::Object& Coin(engine::Object& parent, const engine::Placement& placement);

}  // namespace art
