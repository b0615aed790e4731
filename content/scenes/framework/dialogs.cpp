/*
 * Builds the rating question, the thanks that follow it and a text page, and wraps them as named
 * templates. A builder runs when its template is used: it fills the given root with a modal canvas
 * and widgets and adds an sdk view to that same root. The question and the page hand their view
 * references to texts and buttons, several of them still blank, so that the wording can be set
 * from outside.
 */
#include "content/scenes/framework/dialogs.h"

#include "content/art/widgets/idle_motion.h"
#include "content/scenes/framework/dialog_frame.h"
#include "sdk/local/views.h"

namespace content {

using namespace engine;
using art::Tone;

namespace {

void AddStars(Object& card) {
    Object& tray =
        art::Panel(card, {.anchor = anchor::kTop, .at = {0, -108}, .size = {390, 84}}, Tone::Dark, 42)
            .GetObject();
    // Five stars at x = -140 to 140. The last argument of Pulse differs from star to star, 0.96 to
    // 1.24, so that they do not beat in step.
    for (int place = -2; place <= 2; ++place) {
        const Placement spot{.at = {place * 70, 2}, .size = {66, 66}};
        Image& star = AddImage(tray, "Star", spot, Sprite::Emoji("⭐", EmojiBorder::None));
        art::Pulse(star.GetObject(), 0.08f, 1.1f + 0.07f * place);
    }
}

void BuildRatingDialog(Object& root) {
    const DialogFrame frame = BuildDialogFrame(root, {450, 360}, "🥰", "", Tone::Pink);
    PopIn(frame.card);
    AddStars(frame.card);

    // The buttons get no click handlers here; whoever uses the view has to react to them.
    auto& view = root.Add<sdk::DialogView>();
    view.title = frame.title;
    view.message = art::BodyText(frame.card, "", {.at = {0, -18}, .size = {400, 70}}, 29);
    view.postpone =
        art::TextButton(frame.card, "RatingLater", "",
                        {.anchor = anchor::kBottom, .at = {-104, 72}, .size = {184, 72}}, Tone::Blue);
    view.accept = art::TextButton(frame.card, "RatingRate", "",
                                  {.anchor = anchor::kBottom, .at = {104, 72}, .size = {184, 72}});
    view.reject =
        art::QuietButton(frame.card, "RatingNever", "", {.anchor = anchor::kBottom, .at = {0, -50}});
}

void BuildRatingThanks(Object& root) {
    const DialogFrame frame = BuildDialogFrame(root, {450, 260}, "💖", "Thank you!", Tone::Pink);
    PopIn(frame.card);
    AddStars(frame.card);
    art::BodyText(frame.card, "You made our day.", {.at = {0, -66}, .size = {400, 70}}, 29);
    root.Add<sdk::NoticeView>();
}

void BuildPage(Object& root) {
    // Over the popup whose link opened it.
    MakeScreenCanvas(root, sort_order::kPopup + 1, CanvasPointer::Modal);
    AddPanel(root, "Backdrop", Stretched(), {.top = Color::Hex(0x8044dc), .bottom = art::palette::kInk});
    Object& area = art::SafeArea(root);

    auto& view = root.Add<sdk::PageView>();
    view.title = art::Label(area, "", {.anchor = anchor::kTop, .at = {-30, -54}, .size = {420, 50}}, 34);
    CloseButton(area, "PageClose", {.anchor = anchor::kTopRight, .at = {-48, -52}})
        .onClick.Add(root, &Object::Destroy);

    Object& card = art::Card(area, {.at = {0, -36}, .size = {-44, -140}, .stretch = {1, 1}}).GetObject();
    // Shifted up to leave room for the button: the text ends 50 + 160 / 2 = 130 above the card's
    // bottom edge, and the button reaches up to 74 + 72 / 2 = 110.
    view.body = art::BodyText(card, "", {.at = {0, 50}, .size = {-56, -160}, .stretch = {1, 1}}, 24);
    view.body->format.align = TextAlign::Left;
    view.body->format.lineHeight = 1.5f;
    view.body->verticalAlign = VerticalAlign::Top;
    view.openOutside =
        art::TextButton(card, "PageOpen", "Open in browser",
                        {.anchor = anchor::kBottom, .at = {0, 74}, .size = {380, 72}}, Tone::Blue);
    // Hidden at first, so a page has no way out to the browser until something switches this
    // button on.
    view.openOutside->GetObject().SetActive(false);
}

}  // namespace

Template RatingDialogTemplate() {
    return {"RatingDialog", BuildRatingDialog};
}

Template RatingThanksTemplate() {
    return {"RatingThanks", BuildRatingThanks};
}

Template PageTemplate() {
    return {"Page", BuildPage};
}

}  // namespace content
