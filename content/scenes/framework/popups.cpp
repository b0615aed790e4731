/*
 * Builds the update popup and the consent popup and lists them by the type of their popup
 * component. Both start from the shared dialog frame, switch their root off, add the component and
 * then fill its fields with the widgets it works on. Button presses go straight to methods of that
 * component. Several texts still hold numbered places such as {0}, which have to be filled in
 * before a player sees them.
 */
#include "content/scenes/framework/popups.h"

#include "content/art/widgets/idle_motion.h"
#include "content/scenes/framework/dialog_frame.h"
#include "framework/core/startup/update_popup.h"
#include "framework/services/consent/custom_link_handler.h"
#include "framework/services/consent/popup_gdpr.h"

namespace content {

using namespace engine;
using namespace framework;
using art::Tone;

namespace {

// The link tag marks the words that lead to the policy; the CustomLinkHandler added beside this
// text is there for it.
constexpr const char* kConsentText =
    "{0} is free thanks to ads. May we use data from this device to pick ads for you and to improve the "
    "game? "
    "Read our <link=https://www.example.com/privacy>privacy policy</link>.";

// It stays inactive until the handler shows it.
template <class Popup>
Popup& AddPopup(Object& root, const DialogFrame& frame) {
    // Switched off before the component is added, since the callers fill in the remaining fields
    // only after this function returns.
    root.SetActive(false);
    auto& popup = root.Add<Popup>();
    popup.background = frame.dimmer;
    popup.popupContent = frame.card;
    return popup;
}

void BuildUpdatePopup(Object& root) {
    const DialogFrame frame = BuildDialogFrame(root, {450, 360}, "🚀", "Time to update!", Tone::Purple);
    auto& popup = AddPopup<UpdatePopup>(root, frame);
    popup.storeText = {"the App Store", "the Play Store"};
    // The sentence is worded so that {2} can take a name from storeText, with its article.
    popup.content = art::BodyText(frame.card, "{0} {1} is out!\nGet it from {2} to keep playing.",
                                  {.at = {0, 36}, .size = {380, 160}}, 29);
    Button& update =
        art::TextButton(frame.card, "UpdateButton", "Update", {.anchor = anchor::kBottom, .at = {0, 76}});
    update.onClick.Add(popup, &UpdatePopup::UpdateApp);
    art::Pulse(update.GetObject(), 0.03f);
}

// The whole row takes the tap.
CustomUIToggle& AddToggleRow(Object& card, std::string name, std::string text, float height) {
    const PanelStyle style{.radius = 20, .border = 2.5f, .borderColor = art::palette::kSilver};
    Image& row = AddPanel(card, std::move(name),
                          {.anchor = anchor::kBottom, .at = {0, height}, .size = {404, 62}}, style);
    Object& object = row.GetObject();
    object.Add<Toggle>().pressedScale = 0.97f;
    // Stretched to the row but 84 narrower and shifted right by 30, so the text starts 42 + 30 =
    // 72 from the left edge. The tick, centred at 36 and 54 wide, ends at 63.
    art::BodyText(object, std::move(text), {.at = {30, 0}, .size = {-84, -8}, .stretch = {1, 1}}, 23)
        .format.align = TextAlign::Left;

    const Placement box{.anchor = anchor::kLeft, .at = {36, 0}, .size = {34, 34}};
    AddPanel(object, "Box", box, {.radius = 8, .border = 3, .borderColor = art::palette::kPurple});
    auto& toggle = object.Add<CustomUIToggle>();
    toggle.background = row;
    toggle.onSprite = Sprite::Emoji("✅");
    // One fully transparent pixel, so that switching off is a change of sprite like switching on
    // and the mark's image can stay in place.
    toggle.offSprite = Sprite::Painted("Clear", 1, 1, [](Vec2) { return Color{0, 0, 0, 0}; });
    // Larger than the box, so the tick sticks out by 10 on each side. It starts with the off
    // sprite, to look unticked.
    toggle.midground =
        AddImage(object, "Mark", {.anchor = box.anchor, .at = box.at, .size = {54, 54}}, toggle.offSprite);
    return toggle;
}

void BuildConsentPopup(Object& root) {
    const DialogFrame frame = BuildDialogFrame(root, {470, 560}, "🍪", "Welcome to {0}!", Tone::Blue);
    auto& popup = AddPopup<PopupGDPR>(root, frame);
    popup.header = frame.title;
    popup.content = art::BodyText(frame.card, kConsentText,
                                  {.anchor = anchor::kTop, .at = {0, -148}, .size = {404, 180}}, 25);
    // The button lets the text take part in taps, and a pressed scale of 1 keeps the paragraph
    // from shrinking under the finger.
    popup.content->GetObject().Add<Button>().pressedScale = 1;
    popup.content->GetObject().Add<CustomLinkHandler>();

    // The rows are 272 - 194 = 78 apart and 62 high, which leaves a gap of 16. Keep that in mind
    // when moving one of them.
    popup.consentConfirmToggle = AddToggleRow(frame.card, "ConsentToggle", "Yes, you may use my data", 272);
    popup.overFifteenToggle = AddToggleRow(frame.card, "OverFifteenToggle", "I am over 15 years old", 194);
    Text& warning = art::BodyText(frame.card, "You must be over 15 to play.",
                                  {.anchor = anchor::kBottom, .at = {0, 136}}, 22);
    warning.color = art::palette::kRed;
    // The popup gets the whole object and not the Text, so it can show or hide the warning.
    popup.warning = warning.GetObject();

    Button& ok = art::TextButton(frame.card, "ConsentOk", "OK", {.anchor = anchor::kBottom, .at = {0, 70}});
    ok.onClick.Add(popup, &PopupGDPR::OnOkButtonTap);
    // The popup gets the button's image together with a green and a grey style, to show whether OK
    // is available.
    popup.okButton = ok.GetObject().Get<Image>();
    popup.enabledButtonStyle = art::CandyStyle(Tone::Green);
    popup.disabledButtonStyle = art::CandyStyle(Tone::Grey);
}

}  // namespace

// The type in each entry must be the one that its builder passes to AddPopup, or a lookup by type
// would yield a popup without that component.
std::vector<PopupTemplate> PopupTemplates() {
    return {{typeid(UpdatePopup), {"UpdatePopup", BuildUpdatePopup}},
            {typeid(PopupGDPR), {"PopupGDPR", BuildConsentPopup}}};
}

}  // namespace content
