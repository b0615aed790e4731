/*
 * Paints the full-screen pictures that lie behind the shell's panels and titles. A look is plain
 * data, two gradient colours, the rays' opacity and some emoji, and AddBackdrop turns it into
 * widgets from back to front: gradient, turning rays, then bobbing icons. Whatever a caller adds
 * to the same parent afterwards lies over them.
 */
#include "content/scenes/shell/backdrops.h"

#include "content/art/widgets/idle_motion.h"

namespace content::screens {

using namespace engine;
namespace palette = art::palette;

namespace {

struct Ornament {
    Vec2 anchor;
    float size;
    float tilt;
};

// Anchors are fractions of the parent, so the icons keep to the edges at any screen shape. The
// entries alternate left and right, which decides the side that each emoji of a look lands on.
constexpr Ornament kOrnaments[] = {
    {{0.09f, 0.72f}, 62, 16}, {{0.92f, 0.73f}, 48, -14}, {{0.07f, 0.46f}, 44, -10}, {{0.92f, 0.44f}, 60, 12},
    {{0.08f, 0.25f}, 52, 14}, {{0.94f, 0.22f}, 44, -18}, {{0.13f, 0.1f}, 64, -12},  {{0.87f, 0.095f}, 56, 10},
};

}  // namespace

BackdropLook LoadingLook() {
    return {Color::Hex(0x5a2fb8), Color::Hex(0xf0609e), 0.2f, {"💋", "💖", "🌹", "💌", "💘", "🎭", "🍷", "💔"}};
}

BackdropLook WinLook() {
    return {Color::Hex(0x28b0f4), Color::Hex(0x8454e4), 0.42f, {"🎉", "⭐", "✨", "💖", "⭐", "✨", "💖", "🎉"}};
}

BackdropLook FailLook() {
    return {Color::Hex(0x33205e), Color::Hex(0xb03a72), 0.12f, {"💢", "💔", "💧", "💢", "💔", "💧", "🥀", "💔"}};
}

void AddBackdrop(Object& parent, const BackdropLook& look) {
    AddPanel(parent, "Gradient", Stretched(), {.top = look.top, .bottom = look.bottom});
    art::Spin(
        art::Sunburst(parent, {.at = {0, 90}, .size = {1100, 1100}}, palette::kWhite.WithAlpha(look.rays)),
        40);

    size_t next = 0;
    for (const Ornament& ornament : kOrnaments) {
        // Wraps round, so a look with two emoji fills all eight places. The list must not be
        // empty, as the remainder would then divide by zero.
        const std::string_view emoji = look.emoji[next++ % look.emoji.size()];
        Image& icon =
            art::Icon(parent, emoji, {.anchor = ornament.anchor, .size = Vec2(ornament.size)}, ornament.tilt);
        // The last argument follows the size, 2.2 for a 44-unit icon and 3.2 for a 64-unit one, so
        // that icons of different sizes do not move in step.
        art::Bob(icon.GetObject(), 8, ornament.size / 20);
    }
}

void AddTitleCard(Object& parent, std::string line) {
    AddBackdrop(parent, LoadingLook());
    art::Label(parent, std::move(line), {.at = {0, -300}}, 30);

    Object& logo = AddRect(parent, "Logo", {.at = {0, 90}});
    Object& mascot = art::Icon(logo, "😈", {.at = {0, 150}, .size = {190, 190}}).GetObject();
    art::Sway(mascot, 6, 2.2f);

    // Both words hang from one tilted parent, so they lean as a single block.
    Object& words = AddRect(logo, "Words", {});
    words.SetLocalEulerAngles({0, 0, 4});
    art::Label(words, "Pelko", {.at = {0, 20}}, 96);
    art::Label(words, "Pranks", {.at = {0, -80}}, 116, palette::kYellow);
}

}  // namespace content::screens
