/*
 * Holds the building blocks that the other widgets are composed of: candy-coloured panels, text,
 * icons and light effects. Each builder adds one child to its parent and returns the object or
 * component, so that callers can nest further widgets in it or restyle it. A tone becomes a set of
 * colours through one table, and placements without a size are completed by a shared helper before
 * text is laid out. The rays of the sunburst are the exception to the ready-made shapes, as their
 * triangles are put together here by hand.
 */
#include "content/art/widgets/basics.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/shapes.h"

namespace art {

using namespace engine;

namespace {

// Hex colours of one tone: the two ends of the panel's gradient and the lip below it.
struct Shades {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t lip;
};

// In the order of `Tone`.
constexpr std::array<Shades, 9> kShades{{
    {0xffd84a, 0xffa41c, 0xd9700c},
    {0x9cec48, 0x3fba2e, 0x278a22},
    {0x6fc8ff, 0x2f90f0, 0x1c62c0},
    {0xff7d78, 0xec3448, 0xb01c3c},
    {0xb67cff, 0x8044dc, 0x5628a8},
    {0xff9ccb, 0xf8529c, 0xc42c78},
    {0xd2cfe2, 0xa29dbc, 0x767094},
    {0xffffff, 0xf1e9ff, 0xc9b8e8},
    {0x3b2260, 0x56368a, 0x2a1040},
}};

constexpr int kRayCount = 12;

// A triangle that fades outwards, with a thin strip along each side that smooths its edge.
void AddRay(TriangleList::Batch& rays, float angle, float length, Color color) {
    // With 12 rays this is 7.5 degrees, so a ray is 15 degrees wide and the gap to the next one,
    // 30 degrees on, is just as wide.
    constexpr float kHalfAngle = kPi / kRayCount / 2;
    constexpr float kEdgeWidth = 2;
    const auto direction = [](float radians) { return Vec2(std::cos(radians), std::sin(radians)); };
    // Taken before anything is pushed, since the rays share one batch and each ray's indices must
    // start at its own first vertex.
    const auto hub = static_cast<std::uint32_t>(rays.vertices.size());
    rays.vertices.push_back({.color = color});
    // Each side adds an outer corner and then a strip corner, which lies 2 units from the centre
    // at a right angle to the edge. The vertices are then 0 for the centre, 1 and 2 for one side,
    // 3 and 4 for the other.
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = angle + side * kHalfAngle;
        rays.vertices.push_back({.position = direction(edge) * length, .color = color.WithAlpha(0)});
        rays.vertices.push_back(
            {.position = direction(edge + side * kPi / 2) * kEdgeWidth, .color = color.WithAlpha(0)});
    }
    // The ray itself is 0, 1, 3; the strips along its sides are 0, 1, 2 and 0, 3, 4. A change to
    // the order of the pushes above has to be carried over here.
    for (const std::uint32_t corner : {0, 1, 3, 0, 1, 2, 0, 3, 4}) rays.indices.push_back(hub + corner);
}

// One line at 36 gets a box of 500 by 46.8.
Placement WithLineSize(const Placement& placement, float fontSize) {
    return OrSized(placement, {500, fontSize * 1.3f});
}

}  // namespace

Placement OrSized(Placement placement, Vec2 usualSize) {
    // A stretched placement may have a size of zero on purpose, so it is left alone. A size with
    // even one side set also counts as given.
    if (placement.size == Vec2(0) && placement.stretch == Vec2(0)) placement.size = usualSize;
    return placement;
}

PanelStyle CandyStyle(Tone tone, float radius) {
    // The tone is used as an index without a check, so a new tone needs a row at the same position
    // in the table.
    const Shades& shades = kShades[static_cast<int>(tone)];
    const bool isFlat = tone == Tone::Dark;
    return {.radius = radius,
            .top = Color::Hex(shades.top),
            .bottom = Color::Hex(shades.bottom),
            .lip = isFlat ? 0.0f : 5.0f,
            .lipColor = Color::Hex(shades.lip),
            .border = 3.5f,
            .shadow = 0.3f,
            .gloss = isFlat ? 0 : 0.38f};
}

Object& Hud(Scene& scene, std::string name, int sortOrder) {
    return SafeArea(MakeScreenCanvas(scene.Create(std::move(name)), sortOrder));
}

Object& SafeArea(Object& parent) {
    Object& area = AddRect(parent, "SafeArea");
    // Applied at once, so that the area is fitted before widgets are added to it.
    area.Add<FitToSafeArea>().Apply();
    return area;
}

Text& Label(Object& parent, std::string text, Placement placement, float size, Color color) {
    Text& label = AddText(parent, "Label", WithLineSize(placement, size), std::move(text), size, color);
    label.format.letterSpacing = 0.04f;
    label.outline = 0.125f;
    label.outlineDrop = 0.08f;
    label.outlineColor = palette::kInk;
    return label;
}

Text& BodyText(Object& parent, std::string text, Placement placement, float size) {
    Text& label =
        AddText(parent, "Text", WithLineSize(placement, size), std::move(text), size, palette::kInk);
    label.format.letterSpacing = 0;
    return label;
}

// With a vertical stretch, `size.y` is not the panel's height, so such a panel counts as large
// whatever its size says.
Image& Panel(Object& parent, const Placement& placement, Tone tone, float radius) {
    PanelStyle style = CandyStyle(tone, radius);
    // The highlight suits a bar or a button; on a large sheet it would read as a second panel.
    if (placement.size.y > 170 || placement.stretch.y > 0) style.gloss = 0;
    return AddPanel(parent, "Panel", placement, style);
}

Image& Card(Object& parent, const Placement& placement) {
    return AddPanel(parent, "Card", placement,
                    {.radius = 32,
                     .top = Color::Hex(0xfffdf8),
                     .bottom = palette::kCream,
                     .lip = 8,
                     .lipColor = Color::Hex(0xe6c79c),
                     .border = 4,
                     .shadow = 0.35f});
}

Image& Dimmer(Object& parent, float opacity) {
    return AddImage(parent, "Dimmer", Stretched(), palette::kNight.WithAlpha(opacity));
}

Image& Icon(Object& parent, std::string_view emoji, const Placement& placement, float tilt) {
    Image& icon = AddImage(parent, "Icon", placement, Sprite::Emoji(emoji));
    icon.GetObject().SetLocalEulerAngles({0, 0, tilt});
    return icon;
}

Image& Glow(Object& parent, const Placement& placement, Color color) {
    Placement core = placement;
    // The panel takes half the size and the blur makes up the rest: a placement of 200 gives a
    // core of 100 with a radius and a blur of 50 each.
    core.size /= 2.0f;
    const float radius = std::min(core.size.x, core.size.y) / 2;
    Image& glow = AddPanel(parent, "Glow", core, {.radius = radius, .blur = radius});
    glow.color = color;
    return glow;
}

// The length of the rays comes from `placement.size.x` alone, so the placement needs a size; a
// stretch does not lengthen them.
Object& Sunburst(Object& parent, const Placement& placement, Color color) {
    Object& burst = AddRect(parent, "Sunburst", placement);
    auto& batches = burst.Add<TriangleList>().batches;
    batches.emplace_back();
    for (int i = 0; i < kRayCount; ++i)
        AddRay(batches.back(), 2 * kPi * i / kRayCount, placement.size.x / 2, color);
    return burst;
}

// All parts are measured from the width, so the placement should be square and must have a size. A
// coin of 50 has a lip of 3, a face of 37 and a star of 33.
Object& Coin(Object& parent, const Placement& placement) {
    const float size = placement.size.x;
    Object& coin = AddPanel(parent, "Coin", placement,
                            {.radius = size,
                             .top = Color::Hex(0xffe566),
                             .bottom = palette::kGold,
                             .lip = size * 0.06f,
                             .lipColor = Color::Hex(0xc87810)})
                       .GetObject();
    AddPanel(coin, "Face", {.size = Vec2(size * 0.74f)},
             {.radius = size, .top = Color::Hex(0xf09a14), .bottom = Color::Hex(0xffcc38)});
    AddImage(coin, "Star", {.at = {0, size * 0.02f}, .size = Vec2(size * 0.66f)},
             Sprite::Emoji("⭐", EmojiBorder::None));
    return coin;
}

}  // namespace art
