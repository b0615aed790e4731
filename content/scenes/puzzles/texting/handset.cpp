#include <fmt/format.h>

#include "content/scenes/puzzles/texting/parts.h"
#include "engine/ui/layout.h"

namespace content::texting {

namespace {

namespace palette = art::palette;

constexpr float kScreenWidth = 440;
constexpr float kHeaderHeight = 76;
constexpr float kChatHeight = 268;
// Runs off the bottom of the screen.
constexpr float kBodyHeight = 900;
constexpr Color kPaper = Color::Hex(0xf1e8ff);

// A rectangle that hangs `drop` below its parent's top edge.
Placement Hanging(float drop, Vec2 size) {
    return {.anchor = anchor::kTop, .at = {0, -drop}, .size = size, .pivot = anchor::kTop};
}

Placement AgainstItsEdge(bool incoming, Vec2 size) {
    const Vec2 edge = incoming ? anchor::kLeft : anchor::kRight;
    return {.anchor = edge, .at = {incoming ? 14 : -14, 0}, .size = size, .pivot = edge};
}

void FitAround(Object& object, Text& text, Vec2 padding, bool fitWidth) {
    auto& fit = object.Add<FitToText>();
    fit.text = text;
    fit.maxTextWidth = 350;
    fit.padding = padding;
    fit.fitWidth = fitWidth;
    fit.Apply();
}

Template MessageBubble(bool incoming) {
    return {"Message", [incoming](Object& row) {
                constexpr Vec2 kPadding{17, 9};
                row.Add<RectTransform>().Place({.size = {kScreenWidth, 0}});
                const PanelStyle style{.radius = 20,
                                       .top = incoming ? palette::kWhite : Color::Hex(0xffb4d8),
                                       .lip = 3,
                                       .lipColor = incoming ? palette::kSilver : palette::kPink};
                Object& box = AddPanel(row, "Box", AgainstItsEdge(incoming, {}), style).GetObject();
                Text& text = art::BodyText(box, "", Stretched(kPadding.x, kPadding.y), 25);
                text.format.align = TextAlign::Left;
                FitAround(box, text, kPadding, true);
                FitAround(row, text, kPadding + Vec2(0, 4), false);
            }};
}

Template Sticker(bool incoming) {
    return {"Sticker", [incoming](Object& row) {
                row.Add<RectTransform>().Place({.size = {kScreenWidth, 92}});
                art::Icon(row, "💬", AgainstItsEdge(incoming, {92, 92}));
            }};
}

void AddHeader(Object& display, const Sprite& profilePicture) {
    const PanelStyle bar{.radius = 30, .top = Color::Hex(0xa070f0), .bottom = palette::kPurple};
    Object& header = AddPanel(display, "Header", Hanging(0, {kScreenWidth, kHeaderHeight}), bar).GetObject();
    Object& frame =
        AddPanel(header, "Profile", {.anchor = anchor::kLeft, .at = {54, 0}, .size = {62, 62}}, {.radius = 8})
            .GetObject();
    AddImage(frame, "Picture", Stretched(3, 3), profilePicture);
    art::Label(header, "Hubby 💍", {.at = {-22, 11}, .size = {200, 36}}, 29).format.align = TextAlign::Left;
    Text& status =
        AddText(header, "Status", {.at = {-22, -19}, .size = {200, 24}}, "online", 19, palette::kLime);
    status.format.align = TextAlign::Left;
    art::Icon(header, "📞", {.anchor = anchor::kRight, .at = {-44, 0}, .size = {42, 42}});
}

Phone& AddChat(Object& display) {
    constexpr Vec2 kSize{kScreenWidth, kChatHeight};
    Object& window =
        AddRect(display, "Chat",
                {.anchor = anchor::kTop, .at = {0, -kHeaderHeight - kChatHeight / 2}, .size = kSize});
    window.Add<ClipRect>();
    auto& phone = window.Add<Phone>();
    phone.screen = AddRect(window, "Screen", {.size = kSize});
    phone.screen->Add<StackLayout>().padding = 5.5f;
    phone.incomingMessage = MessageBubble(true);
    phone.sendingMessage = MessageBubble(false);
    phone.incomingImage = Sticker(true);
    phone.sendingImage = Sticker(false);
    return phone;
}

// Returns the box, to which the face is still to be added.
Object& AddOption(Object& container, TextingManager& manager, const Placement& placement) {
    Object& option = AddRect(container, fmt::format("Reply{}", container.ChildCount() + 1), placement);
    auto& button = option.Add<Button>();
    button.onPress.Add(manager, [&] { manager.PickOption(option); });
    button.onClick.Add(manager, [&] { manager.Option(option); });
    return art::Panel(option, Stretched(), art::Tone::Blue, 22).GetObject();
}

// Fills the room that a tall screen leaves under the replies.
void AddKeyboard(Object& tray) {
    constexpr float kPitch = 42;
    float y = -206;
    for (const std::string_view row : {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}) {
        float x = -kPitch * static_cast<float>(row.size() - 1) / 2;
        for (const char letter : row) {
            const Placement place{.anchor = anchor::kTop, .at = {x, y}, .size = {37, 44}};
            Object& key = AddPanel(tray, "Key", place, {.radius = 8, .top = kPaper}).GetObject();
            AddText(key, "Letter", Stretched(), {letter}, 22, palette::kSlate);
            x += kPitch;
        }
        y -= 50;
    }
}

void AddReplies(Object& display, TextingManager& manager) {
    const Placement place = Hanging(kHeaderHeight + kChatHeight, {kScreenWidth, kBodyHeight});
    Object& tray = AddImage(display, "Tray", place, Color::Hex(0xcdb8f4)).GetObject();
    Text& status = art::Label(tray, "", Hanging(46, {410, 64}), 38);
    manager.allInputs = AddRect(tray, "Inputs", Hanging(0, {kScreenWidth, 166}));
    manager.textInputs = AddRect(*manager.allInputs, "TextInputs");
    manager.imageInputs = AddRect(*manager.allInputs, "ImageInputs");
    for (const float side : {-1.0f, 1.0f}) {
        Object& words = AddOption(*manager.textInputs, manager, {.at = {0, side * -38}, .size = {392, 58}});
        art::Label(words, "", Stretched(12, 2), 27);
        Object& picture =
            AddOption(*manager.imageInputs, manager, {.at = {side * 96, 0}, .size = {164, 126}});
        art::Icon(picture, "💬", {.size = {112, 112}});
    }
    AddKeyboard(tray);
    EachFrame(tray, [&] {
        const TextingScenario::State* node = manager.CurrentState();
        if (node && node->type == TextingScenario::Type::Success) {
            status.text = "He confessed! 🎉";
        } else if (node && node->type == TextingScenario::Type::Fail) {
            status.text = "He got away with it... 🙄";
        } else {
            status.text = manager.textInputs->IsActive() || manager.imageInputs->IsActive() ? "" : "• • •";
        }
    });
}

}  // namespace

Object& AddHandset(Object& hud, TextingManager& manager, const Sprite& profilePicture) {
    Object& handset = AddRect(hud, "Handset", {});
    const PanelStyle shell{
        .radius = 44, .top = palette::kInk, .border = 6, .borderColor = palette::kPink, .shadow = 0.35f};
    AddPanel(handset, "Shell", Hanging(0, {kScreenWidth + 24, kBodyHeight}), shell);
    Object& display =
        AddPanel(handset, "Display", Hanging(12, {kScreenWidth, kBodyHeight}), {.radius = 32, .top = kPaper})
            .GetObject();
    manager.phone = AddChat(display);
    AddHeader(display, profilePicture);
    AddReplies(display, manager);
    return handset;
}

}  // namespace content::texting
