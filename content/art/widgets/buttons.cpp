/*
 * Makes buttons by completing the placement with the button's usual size, building a candy panel
 * with a button component on it, and then adding words, an icon or a video badge as children. The
 * size has to be settled first, because corner radius, caption size and picture size are all
 * worked out from it. The quiet button goes without the panel and puts its component on a bare
 * rectangle.
 */
#include "content/art/widgets/buttons.h"

#include "engine/ui/shapes.h"

namespace art {

using namespace engine;

namespace {

Button& Blank(Object& parent, std::string name, const Placement& placement, Tone tone) {
    // Needs a placement that has its size already. A side of 76 gives a radius of 26.6; a tile of
    // 146 would get 51.1 and is held at 28.
    const float radius = std::min(std::min(placement.size.x, placement.size.y) * 0.35f, 28.0f);
    return AddPanel(parent, std::move(name), placement, CandyStyle(tone, radius)).GetObject().Add<Button>();
}

float CaptionSize(const Placement& button) {
    return std::min(button.size.y * 0.5f, 40.0f);
}

}  // namespace

Button& TextButton(Object& parent, std::string name, std::string text, Placement placement, Tone tone) {
    placement = OrSized(placement, {300, 76});
    Button& button = Blank(parent, std::move(name), placement, tone);
    Label(button.GetObject(), std::move(text), Stretched(16, 4), CaptionSize(placement));
    return button;
}

Button& VideoButton(Object& parent, std::string name, std::string text, Placement placement, Tone tone) {
    placement = OrSized(placement, {340, 76});
    Button& button = Blank(parent, std::move(name), placement, tone);
    VideoBadge(button.GetObject(), {.anchor = anchor::kLeft, .at = {42, 0}});
    // The label is shifted right to clear the badge. On a button 340 wide it runs from 76 to 324,
    // while the badge ends at 65.
    Label(button.GetObject(), std::move(text), {.at = {30, 0}, .size = {-92, -8}, .stretch = {1, 1}},
          CaptionSize(placement));
    return button;
}

Button& IconButton(Object& parent, std::string name, std::string_view emoji, Placement placement, Tone tone) {
    placement = OrSized(placement, {76, 72});
    Button& button = Blank(parent, std::move(name), placement, tone);
    Icon(button.GetObject(), emoji, {.size = placement.size * 0.82f});
    return button;
}

Button& QuietButton(Object& parent, std::string name, std::string text, Placement placement) {
    Object& object = AddRect(parent, std::move(name), OrSized(placement, {280, 64}));
    Label(object, std::move(text), Stretched(), 29, palette::kLilac);
    return object.Add<Button>();
}

Button& ChoiceButton(Object& parent, std::string name, const Choice& choice, Placement placement) {
    placement = OrSized(placement, {146, 146});
    Button& button = Blank(parent, std::move(name), placement, choice.tone);
    // The caption's strip is taken off the height before the picture is sized. A tile of 146 has a
    // picture of 95 raised by 17.1 with a caption, and a centred one of 128.5 without.
    const float captionHeight = choice.caption.empty() ? 0 : 38;
    const float side = std::min(placement.size.x, placement.size.y - captionHeight) * 0.88f;
    Icon(button.GetObject(), choice.emoji, {.at = {0, captionHeight * 0.45f}, .size = Vec2(side)});
    if (!choice.caption.empty()) {
        Label(button.GetObject(), choice.caption,
              {.anchor = anchor::kBottom, .at = {0, 25}, .size = {placement.size.x - 16, captionHeight}}, 26);
    }
    if (choice.video) {
        // Centred so near the corner that it hangs over the top and right edges.
        VideoBadge(button.GetObject(), {.anchor = anchor::kTopRight, .at = {-14, -6}})
            .SetLocalEulerAngles({0, 0, -10});
    }
    return button;
}

Object& VideoBadge(Object& parent, Placement placement) {
    placement.size = {46, 34};
    const PanelStyle style{.radius = 10, .top = Color::Hex(0x7a48c8), .bottom = palette::kInk, .border = 3};
    Object& badge = AddPanel(parent, "VideoBadge", placement, style).GetObject();
    // The points run from -6 to 10 so that the triangle's centroid, not its bounding box, is close
    // to the middle.
    AddPolygon(badge, "Play", {}, {{-6, -9}, {10, 0}, {-6, 9}}, palette::kWhite);
    return badge;
}

}  // namespace art
