/*
 * Puts balloons, tags, warning signs and vision cones on things in the world. Most markers hang
 * from a canvas pinned to the target, with their visible parts as children, so that those can move
 * or pulse while the pinned root is left alone. Balloons and name tags size their body to the
 * text, and balloons also slide sideways to stay on the screen. The cone and the world label use
 * canvases that lie in the world instead and are measured in its units.
 */
#include "content/art/widgets/markers.h"

#include <algorithm>

#include "content/art/widgets/idle_motion.h"
#include "engine/ui/layout.h"
#include "engine/ui/queries.h"
#include "engine/ui/shapes.h"

namespace art {

using namespace engine;

namespace {

constexpr float kScreenMargin = 12;
constexpr float kConeUnitsPerMetre = 100;
constexpr int kConeSegments = 10;

// Slides a balloon's body back onto the screen, while its tail stays over the speaker.
class KeepOnScreen : public Behaviour {
protected:
    void LateUpdate() override {
        // The parent is the pinned root, whose position does not depend on the shift set here.
        // Measuring the body itself would feed each shift into the next.
        const std::optional<Vec2> pin = ScreenPositionOf(*GetObject().Parent());
        if (!pin) return;
        auto& rect = GetObject().Get<RectTransform>();
        const float halfWidth = rect.Size().x / 2;
        // How far the body's centre may be from the middle of the screen. A body wider than the
        // screen gets zero and is centred, which also keeps the bounds of the clamp in order.
        const float room = std::max(0.0f, ScreenCanvasSize().x / 2 - kScreenMargin - halfWidth);
        const float x = ScreenToCanvas(*pin).x;
        const float reach = std::max(0.0f, halfWidth - kTailRoom);
        // The shift is limited so that the tail keeps 32 units of body on either side. On a canvas
        // 540 wide, a body of 200 has a room of 158 and a reach of 68: pinned at 230 it would need
        // -72 and gets -68.
        const float shift = std::clamp(std::clamp(x, -room, room) - x, -reach, reach);
        rect.SetAnchoredPosition({shift, rect.AnchoredPosition().y});
    }

private:
    static constexpr float kTailRoom = 32;
};

PanelStyle BalloonStyle(float radius) {
    return {.radius = radius, .border = 3.5f, .borderColor = palette::kInk};
}

// The padding must equal the inset with which the label is stretched inside the body, or the text
// will not match the space made for it.
void FitAround(Object& body, Text& label, Vec2 padding, Vec2 minSize) {
    auto& fit = body.Add<FitToText>();
    fit.text = label;
    fit.maxTextWidth = 250;
    fit.padding = padding;
    fit.minSize = minSize;
    fit.Apply();
}

Text& BalloonBody(Object& root, std::string text, float height, float radius) {
    // The pivot is at the bottom, so a longer text makes the body grow upwards and away from the
    // tail.
    const Placement placement{.at = {0, height}, .pivot = anchor::kBottom};
    Object& body = AddPanel(root, "Body", placement, BalloonStyle(radius)).GetObject();
    // Laid out before the text is moved into the label, just to find out whether it is a single
    // emoji. Such a text is shown larger, at 50 instead of 27, with less padding.
    const TextLayout layout = LayOutText(text, {}, kReferenceSize);
    const bool isPicture = layout.glyphs.size() == 1 && layout.glyphs.front().isEmoji;
    const Vec2 padding = isPicture ? Vec2(12, 8) : Vec2(20, 13);
    Text& label = BodyText(body, std::move(text), Stretched(padding.x, padding.y), isPicture ? 50 : 27);
    FitAround(body, label, padding, {80, 56});
    body.Add<KeepOnScreen>();
    return label;
}

// A triangle that points down at `tip`.
void AddPointer(Object& parent, Vec2 tip, Vec2 size, Color color) {
    AddPolygon(parent, "Pointer", {.at = tip}, {{0, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}}, color);
}

}  // namespace

Caption SpeechBalloon(Object& head, std::string text, Vec3 offset) {
    Object& root = AddPinnedCanvas(head, "SpeechBalloon", offset);
    Text& label = BalloonBody(root, std::move(text), 22, 24);
    // The white triangle is laid over the dark one, which stays visible as its outline. It reaches
    // up to 24, past the body's lower edge at 22, so that the tail joins the body; hence both come
    // after the body.
    AddPointer(root, {0, 0}, {29, 20}, palette::kInk);
    AddPointer(root, {0, 7}, {24, 17}, palette::kWhite);
    return {root, label};
}

Caption ThoughtBalloon(Object& head, std::string text, Vec3 offset) {
    Object& root = AddPinnedCanvas(head, "ThoughtBalloon", offset);
    AddPanel(root, "Bubble", {.at = {-6, 4}, .size = {8, 8}}, BalloonStyle(8));
    AddPanel(root, "Bubble", {.at = {4, 23}, .size = {17, 15}}, BalloonStyle(9));
    return {root, BalloonBody(root, std::move(text), 41, 44)};
}

Caption NameTag(Object& head, std::string name, Tone tone, Vec3 offset) {
    Object& root = AddPinnedCanvas(head, "NameTag", offset);
    // The bobbing needs an object of its own, since the root's position belongs to the pin.
    Object& floating = AddRect(root, "Floating", {});
    Bob(floating, 4);
    PanelStyle style = CandyStyle(tone, 15);
    style.lip = 0;
    Object& body = AddPanel(floating, "Body", {.at = {0, 22}, .pivot = anchor::kBottom}, style).GetObject();
    AddPointer(floating, {0, 3}, {28, 17}, palette::kWhite);
    // Takes the lower colour of the gradient, so that the pointer continues the body without a
    // seam.
    AddPointer(floating, {0, 10}, {20, 13}, *style.bottom);
    Text& label = Label(body, std::move(name), Stretched(13, 4), 24);
    FitAround(body, label, {13, 4}, {64, 0});
    return {root, label};
}

Object& YouMarker(Object& head, Vec3 offset) {
    return NameTag(head, "YOU", Tone::Green, offset).root;
}

Object& DangerMark(Object& head, std::string sign, Tone tone, Vec3 offset) {
    Object& root = AddPinnedCanvas(head, "DangerMark", offset);
    Object& disc =
        AddPanel(root, "Disc", {.at = {0, 36}, .size = {56, 54}}, CandyStyle(tone, 28)).GetObject();
    Label(disc, std::move(sign), Stretched(), 42);
    // Only the disc pulses, between 0.88 and 1.12, so the scale of the returned root is free for
    // the caller.
    Pulse(disc, 0.12f, 0.4f);
    return root;
}

Object& EmojiMark(Object& target, std::string_view emoji, Vec3 offset) {
    Object& root = AddPinnedCanvas(target, "EmojiMark", offset);
    Pulse(Icon(root, emoji, {.at = {0, 34}, .size = {76, 76}}).GetObject(), 0.08f, 0.8f);
    return root;
}

Image& WatchLamp(Object& parent, const Placement& placement) {
    Image& lamp = AddPanel(parent, "WatchLamp", OrSized(placement, {84, 84}),
                           {.radius = 42, .shadow = 0.3f, .gloss = 0.3f});
    // The colour is set on the image and not in the panel's style, so the caller can switch the
    // lamp by setting `color` again.
    lamp.color = palette::kGreen;
    Icon(lamp.GetObject(), "👀", {.size = {58, 58}});
    return lamp;
}

Object& DangerCone(Object& eyes, const ConeOptions& options) {
    Object& cone = eyes.Create("DangerCone");
    Object& canvas = AddWorldCanvas(cone, "Fan", Vec2(kConeUnitsPerMetre), 1);
    // Lays the canvas flat: its up direction becomes the cone's local +z, the way the fan points.
    canvas.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
    std::vector<Vec2> outline{{0, 0}};
    // Eleven points make ten segments of the arc. An angle of 60 runs from 30 to -30 degrees in
    // steps of 6, and a length of 3 puts the points 300 canvas units from the eyes.
    for (int i = 0; i <= kConeSegments; ++i) {
        const float angle = glm::radians(options.angle * (0.5f - static_cast<float>(i) / kConeSegments));
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * options.length * kConeUnitsPerMetre);
    }
    Polygon& fan = AddPolygon(canvas, "Light", {}, std::move(outline), options.color.WithAlpha(0.75f));
    fan.hub = {};
    fan.rimColor = options.color.WithAlpha(0.3f);
    return cone;
}

Caption WorldLabel(Object& parent, std::string text, Vec3 at, Vec2 size, bool faceCamera) {
    constexpr float kHeight = 100;
    Object& root = parent.Create("WorldLabel");
    root.SetLocalPosition(at);
    // The canvas is 100 units high whatever its size in the world, and its width keeps the
    // proportions, so letters are not distorted. A size of 2 by 0.5 gives 400 by 100 units;
    // `size.y` must not be zero.
    Object& canvas = AddWorldCanvas(root, "Canvas", {kHeight * size.x / size.y, kHeight}, size.x);
    canvas.Get<Canvas>().faceCamera = faceCamera;
    return {root, Label(canvas, std::move(text), Stretched(), kHeight * 0.8f)};
}

}  // namespace art
