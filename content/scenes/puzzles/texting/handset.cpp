/*
 * Builds the phone that the texting puzzle is played on: a header, a clipped chat window, and a
 * tray with a keyboard, two sets of replies and the verdict. AddHandset assembles them from the
 * top down and stores the phone and the reply containers in the manager. After that, callbacks run
 * each frame, read the manager's current node and update the status, the order of the replies and
 * the keyboard's position. The reply buttons work the other way and report to the manager, which
 * has to outlast these objects.
 */
#include <fmt/format.h>

#include "content/scenes/puzzles/texting/parts.h"
#include "engine/ui/layout.h"

namespace content::texting {

namespace {

namespace palette = art::palette;
using Type = TextingScenario::Type;

constexpr float kScreenWidth = 440;
constexpr float kHeaderHeight = 76;
constexpr float kChatHeight = 268;
// Also how far the keyboard slides, so the space it clears is just as high as the replies.
constexpr float kRepliesHeight = 166;
// Runs off the bottom of the screen.
constexpr float kBodyHeight = 900;
constexpr Color kPaper = Color::Hex(0xf1e8ff);

// A rectangle that hangs `drop` below its parent's top edge.
Placement Hanging(float drop, Vec2 size) {
    // y grows upward, hence the minus. With anchor and pivot both at the top, a larger size
    // extends downward and leaves the top edge where it is.
    return {.anchor = anchor::kTop, .at = {0, -drop}, .size = size, .pivot = anchor::kTop};
}

// Incoming messages keep to the left and outgoing ones to the right, 14 in from the edge. The
// pivot lies on that same edge, so a box that widens with its text grows toward the middle.
Placement AgainstItsEdge(bool incoming, Vec2 size) {
    const Vec2 edge = incoming ? anchor::kLeft : anchor::kRight;
    return {.anchor = edge, .at = {incoming ? 14 : -14, 0}, .size = size, .pivot = edge};
}

void FitAround(Object& object, Text& text, Vec2 padding, bool fitWidth) {
    auto& fit = object.Add<FitToText>();
    fit.text = text;
    // The widest bubble is 350 plus 17 of padding on either side, 384 in all, which leaves room on
    // a screen of 440 for the margin of 14.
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
                // The row takes its height from the same text, with 4 more of vertical padding to
                // keep neighbouring bubbles apart. Its width stays that of the screen, because the
                // box is anchored to the row's left or right edge.
                FitAround(row, text, kPadding + Vec2(0, 4), false);
            }};
}

Template Sticker(bool incoming) {
    return {"Sticker", [incoming](Object& row) {
                // An icon has no text to fit, so the row has a fixed height, equal to the icon's.
                row.Add<RectTransform>().Place({.size = {kScreenWidth, 92}});
                art::Icon(row, "💬", AgainstItsEdge(incoming, {92, 92}));
            }};
}

// Looks one step ahead: he is typing while the node that comes next is a message or an image from
// him. A missing node, one that waits for a reply and one with nothing after it all count as not
// typing, and the checks run before front(), which needs a state to be there.
bool IsHusbandTyping(const TextingScenario::State* node) {
    if (!node || node->OffersReplies() || node->states.empty()) return false;
    const Type next = node->states.front().type;
    return next == Type::IncomingMessage || next == Type::IncomingImage;
}

void AddHeader(Object& display, const TextingManager& manager, const Sprite& profilePicture) {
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
    // Works on the label and the manager themselves, so the text follows the conversation without
    // being told of a change.
    EachFrame(header,
              [&] { status.text = IsHusbandTyping(manager.CurrentState()) ? "typing..." : "online"; });
    art::Icon(header, "📞", {.anchor = anchor::kRight, .at = {-44, 0}, .size = {42, 42}});
}

Phone& AddChat(Object& display) {
    constexpr Vec2 kSize{kScreenWidth, kChatHeight};
    // Placed by its middle: 76 of header plus half of 268 puts it 210 below the display's top, so
    // it begins right under the header.
    Object& window =
        AddRect(display, "Chat",
                {.anchor = anchor::kTop, .at = {0, -kHeaderHeight - kChatHeight / 2}, .size = kSize});
    // Cuts off messages that have moved beyond the chat window.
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
    // Numbers the replies within their own container, so both sets have a Reply1 and a Reply2.
    Object& option = AddRect(container, fmt::format("Reply{}", container.ChildCount() + 1), placement);
    auto& button = option.Add<Button>();
    // One reply reaches the manager in two calls, PickOption on the press and Option on the click,
    // both with this object and not with the panel inside it.
    button.onPress.Add(manager, [&] { manager.PickOption(option); });
    button.onClick.Add(manager, [&] { manager.Option(option); });
    return art::Panel(option, Stretched(), art::Tone::Blue, 22).GetObject();
}

Object& AddKeyboard(Object& tray) {
    constexpr Vec2 kPitch{42, 50};
    constexpr PanelStyle kKey{.radius = 8, .top = kPaper};
    // Has no size of its own. The keys are placed from the middle of the tray's top edge, and
    // sliding this one object moves them together. They carry no Button and are there for show.
    Object& keyboard = AddRect(tray, "Keyboard", Hanging(0, {}));
    float y = -34;
    for (const std::string_view row : {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}) {
        // Centres the row, since n keys have n - 1 gaps: ten start at -189, nine at -168 and seven
        // at -126. A row must not be empty, because the size is unsigned.
        float x = -kPitch.x * static_cast<float>(row.size() - 1) / 2;
        for (const char letter : row) {
            Object& key = AddPanel(keyboard, "Key", {.at = {x, y}, .size = {37, 44}}, kKey).GetObject();
            AddText(key, "Letter", Stretched(), {letter}, 22, palette::kSlate);
            x += kPitch.x;
        }
        y -= kPitch.y;
    }
    // After three rows y has gone from -34 to -184, so the bar is centred at -192.
    AddPanel(keyboard, "SpaceBar", {.at = {0, y - 8}, .size = {240, 44}}, kKey);
    return keyboard;
}

void AddReplies(Object& tray, TextingManager& manager) {
    manager.allInputs = AddRect(tray, "Inputs", Hanging(0, {kScreenWidth, kRepliesHeight}));
    manager.textInputs = AddRect(*manager.allInputs, "TextInputs");
    manager.imageInputs = AddRect(*manager.allInputs, "ImageInputs");
    // The first pass makes the upper text reply, as -1 times -38 is 38, and the left picture. Both
    // sets therefore have their first reply at the top or on the left.
    for (const float side : {-1.0f, 1.0f}) {
        Object& words = AddOption(*manager.textInputs, manager, {.at = {0, side * -38}, .size = {392, 58}});
        art::Label(words, "", Stretched(12, 2), 27);
        Object& picture =
            AddOption(*manager.imageInputs, manager, {.at = {side * 96, 0}, .size = {164, 126}});
        art::Icon(picture, "💬", {.size = {112, 112}});
    }
    // Only the first container's boxes shrink away after a pick, so the one on offer goes first.
    EachFrame(tray, [&manager] {
        // Checked every frame, as the manager may switch the sets at any node. With neither active
        // the order stays as it was.
        for (const Ref<Object>& inputs : {manager.textInputs, manager.imageInputs})
            if (inputs->IsActive()) inputs->SetSiblingIndex(0);
    });
}

// Under the chat, where the keyboard slides down to make room for the replies and for the verdict.
void AddTray(Object& display, TextingManager& manager) {
    constexpr float kSlideSpeed = 1100;
    // Starts 344 below the display's top, where the chat ends.
    const Placement place = Hanging(kHeaderHeight + kChatHeight, {kScreenWidth, kBodyHeight});
    Object& tray = AddImage(display, "Tray", place, Color::Hex(0xcdb8f4)).GetObject();
    auto& keyboard = AddKeyboard(tray).Get<RectTransform>();
    Text& verdict = art::Label(tray, "", Hanging(46, {410, 64}), 38);
    AddReplies(tray, manager);
    // The lambda keeps `drop` from frame to frame: 0 is the keyboard at rest, 166 is fully out of
    // the way.
    EachFrame(tray, [&, drop = 0.0f]() mutable {
        const TextingScenario::State* node = manager.CurrentState();
        // Without a node the tray stays as it is.
        if (!node) return;
        if (node->IsEnding())
            verdict.text = node->type == Type::Success ? "He confessed! 🎉" : "He got away with it... 🙄";
        const bool makesRoom =
            node->IsEnding() || manager.textInputs->IsActive() || manager.imageInputs->IsActive();
        const float step = kSlideSpeed * Time::Delta();
        // The clamp stops the slide at either end however long a frame takes. At 1100 a second the
        // full way takes about 0.15 seconds, and a change of mind halfway simply reverses it.
        drop = std::clamp(drop + (makesRoom ? step : -step), 0.0f, kRepliesHeight);
        keyboard.SetAnchoredPosition({0, -drop});
    });
}

}  // namespace

Object& AddHandset(Object& hud, TextingManager& manager, const Sprite& profilePicture) {
    constexpr float kCorner = 32;
    Object& handset = AddRect(hud, "Handset", {});
    const PanelStyle shell{
        .radius = 44, .top = palette::kInk, .border = 6, .borderColor = palette::kPink, .shadow = 0.35f};
    AddPanel(handset, "Shell", Hanging(0, {kScreenWidth + 24, kBodyHeight}), shell);
    // The extra kCorner of height holds the rounded lower corners, which lie in the stretch where
    // the tray begins, so the chat itself keeps its full 268.
    Object& display =
        AddPanel(handset, "Display", Hanging(12, {kScreenWidth, kHeaderHeight + kChatHeight + kCorner}),
                 {.radius = kCorner, .top = kPaper})
            .GetObject();
    manager.phone = AddChat(display);
    AddHeader(display, manager, profilePicture);
    AddTray(display, manager);
    return handset;
}

}  // namespace content::texting
