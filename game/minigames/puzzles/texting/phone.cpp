/*
 * Adds a bubble to the chat as a new row made from one of four templates. Message and Image fill
 * the row, let its box pop up through PopScaleUp, and end in AdjustScroll, which lifts the screen
 * once the rows no longer fit.
 */
#include "game/minigames/puzzles/texting/phone.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace MiniGames::Texting {

namespace {

constexpr float kMargin = 5.5f;
constexpr float kPopSeconds = 0.3f;

float HeightOf(const Object& object) {
    return BoundsOf(object).Size().y;
}

}  // namespace

void Phone::Awake() {
    screenY = HeightOf(*screen);
}

void Phone::Message(const std::string& text, bool incoming) const {
    const Object& row = Instantiate(incoming ? incomingMessage : sendingMessage, *screen);
    Ref<Text>(row.FindInChildren<Text>())->text = text;
    PopScaleUp(row.Child(0), false);
    AdjustScroll();
}

void Phone::Image(const Sprite& image, bool incoming) const {
    const Object& row = Instantiate(incoming ? incomingImage : sendingImage, *screen);
    if (image) Ref<engine::Image>(row.FindInChildren<engine::Image>())->sprite = image;
    PopScaleUp(row.Child(0), false);
    AdjustScroll();
}

void Phone::PopScaleUp(Object& box, bool instant) const {
    // Zeroed at once, so that the box stays hidden through the delay below.
    box.SetLocalScale(0);
    TweenScale(box, 1, kPopSeconds).Ease(outBack).Delay(instant ? 0 : 0.25f);
}

void Phone::PopScaleDown(Object& box) const {
    TweenScale(box, 0, kPopSeconds);
}

void Phone::AdjustScroll() const {
    LayOut(*screen);
    float total = kMargin;
    for (const Object* row : screen->Children()) total += HeightOf(*row);
    // The target counts from the rest position, not from the present one, so lifts do not add up.
    // With a screenY of 100 and rows of 110, total is 115.5 and the screen goes to 21.
    if (total > screenY) TweenLocalMove(*screen, Axis::Y, total - screenY + kMargin, 0.3f);
}

}  // namespace MiniGames::Texting
