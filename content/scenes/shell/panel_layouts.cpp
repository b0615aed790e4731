/*
 * Lays out the win, fail, VIP and loading panels and returns references to the parts that the
 * rules drive. Nothing here reacts to a click or fills in changing text: buttons come back unbound
 * and some labels empty. Siblings are added from back to front, so the order of the calls decides
 * what overlaps what. The returned references are valid only as long as the panel's objects are.
 */
#include "content/scenes/shell/panel_layouts.h"

#include "content/art/widgets/buttons.h"
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/shell/backdrops.h"
#include "game/shell/levels/level_manager.h"

namespace content::screens {

using namespace engine;
using art::Tone;
namespace palette = art::palette;

namespace {

constexpr int kSpinnerDots = 10;

// Meant for zero or more: a negative count would read as "+-5".
std::string Gain(int coins) {
    return "+" + std::to_string(coins);
}

// A tilted plate with a panel's headline.
void AddHeadline(Object& panel, std::string text, float height, Tone tone) {
    Object& plate = art::Panel(panel, {.at = {0, height}, .size = {400, 96}}, tone, 34).GetObject();
    plate.SetLocalEulerAngles({0, 0, 3});
    // The label is a child of the plate, so it shares the tilt, and its insets keep long text off
    // the plate's rounded ends.
    art::Label(plate, std::move(text), Stretched(22, 6), 56);
}

// A parent that throbs, for a button whose own scale belongs to the rules.
Object& Throbbing(Object& panel, Vec2 at) {
    Object& holder = AddRect(panel, "Throb", {.at = at});
    art::Pulse(holder, 0.025f);
    return holder;
}

void AddStars(Object& panel) {
    // The middle star comes last so that it lies over its neighbours.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const float size = side == 0 ? 132 : 100;
        const Placement placement{.at = {side * 118, side == 0 ? 202 : 172}, .size = Vec2(size)};
        // The side stars lean outwards, 16 degrees on the left and -16 on the right. The last
        // argument differs for each, 1.15, 1.45 and 1.3 from left to right to middle, so the three
        // drift out of step.
        art::Pulse(art::Icon(panel, "⭐", placement, -side * 16).GetObject(), 0.05f, 1.3f + side * 0.15f);
    }
}

}  // namespace

WinLayout LayOutWin(Object& panel) {
    AddHeadline(panel, "Nailed it!", 326, Tone::Gold);
    art::Sway(art::Icon(panel, "😎", {.at = {0, 44}, .size = {210, 210}}).GetObject());
    AddStars(panel);

    Object& reward = art::Panel(panel, {.at = {12, -140}, .size = {230, 72}}, Tone::Dark, 36).GetObject();
    art::Coin(reward, {.anchor = anchor::kLeft, .at = {16, 2}, .size = {88, 88}});
    // Reads the level manager's own constant, so the amount shown cannot differ from the one the
    // rules name.
    art::Label(reward, Gain(LevelManager::kWinReward), {.at = {28, 2}, .size = {150, 66}}, 50,
               palette::kYellow);
    return {.next = art::TextButton(Throbbing(panel, {0, -290}), "NextButton", "Next", {.size = {300, 88}}),
            .reward = reward};
}

FailLayout LayOutFail(Object& panel) {
    AddHeadline(panel, "Level failed", 316, Tone::Red);
    art::Sway(art::Icon(panel, "😭", {.at = {0, 134}, .size = {210, 210}}).GetObject(), 5, 1.2f);
    Button& retry =
        art::TextButton(Throbbing(panel, {0, -50}), "RetryButton", "Try again", {.size = {360, 88}});

    // The two that cost a video stand together and apart from the free ones, each with what it brings.
    Object& videos = AddPanel(panel, "Videos", {.at = {0, -220}, .size = {476, 188}},
                              {.radius = 30, .top = palette::kInk.WithAlpha(0.55f)})
                         .GetObject();
    art::Label(videos, "or watch a video", {.at = {0, 62}}, 26, palette::kLilac);
    // The buttons sit at -114 and 114 and are 208 wide, so they span -218 to -10 and 10 to 218.
    // That leaves 20 between them and 20 to each edge of the 476-wide plate. The notes below use
    // the same two columns, so move them together.
    Button& videoRetry = art::VideoButton(videos, "VideoRetryButton", "Replay",
                                          {.at = {-114, -4}, .size = {208, 66}}, Tone::Blue);
    Button& videoNext =
        art::VideoButton(videos, "VideoNextButton", "Next", {.at = {114, -4}, .size = {208, 66}});
    art::Coin(videos, {.at = {74, -67}, .size = {34, 34}});
    art::Label(videos, Gain(LevelManager::kVipNextReward), {.at = {130, -67}, .size = {80, 34}}, 26,
               palette::kYellow);

    // The note starts empty, under its button, for the caller to fill in.
    return {.retry = retry,
            .videoRetry = videoRetry,
            .videoRetryNote = art::Label(videos, "", {.at = {-114, -67}, .size = {208, 34}}, 22),
            .videoNext = videoNext,
            .skip = art::QuietButton(panel, "SkipButton", "Skip this level", {.at = {0, -356}})};
}

VipLayout LayOutVip(Object& panel) {
    // Opaque, so that no prompt of the level waiting under it reads through the offer.
    art::Dimmer(panel, 1).blocksControls = true;
    Object& shine = art::Sunburst(panel, {.at = {0, 70}, .size = {900, 900}}, palette::kPink.WithAlpha(0.7f));

    // The card's top edge is at 45 + 380 / 2 = 235. The headline, 96 high around 246, straddles it
    // and, being added last, covers the foot of the crown.
    Object& card = art::Panel(panel, {.at = {0, 45}, .size = {370, 380}}, Tone::Purple, 40).GetObject();
    art::Glow(card, {.at = {0, 35}, .size = {320, 320}}, palette::kWhite.WithAlpha(0.55f));
    Image& picture = art::Icon(card, "💎", {.at = {0, 35}, .size = {200, 200}});
    art::Sway(picture.GetObject(), 5);
    // Empty until the caller names the offer; the gem above is likewise a picture that the caller
    // can replace.
    Text& promotion = art::Label(card, "", {.anchor = anchor::kBottom, .at = {0, 66}, .size = {334, 96}}, 36);
    art::Icon(panel, "👑", {.at = {-4, 338}, .size = {116, 116}}, 5);
    AddHeadline(panel, "VIP level!", 246, Tone::Gold);

    return {.promotion = promotion,
            .picture = picture,
            .shine = shine,
            .play = art::VideoButton(Throbbing(panel, {0, -230}), "VipPlayButton", "Play now",
                                     {.size = {340, 88}}, Tone::Green),
            .noThanks = art::QuietButton(panel, "VipNoThanksButton", "No, thanks", {.at = {0, -330}})};
}

LoadingLayout LayOutLoading(Object& panel) {
    AddTitleCard(panel, "Loading...");
    Object& spinner = AddRect(panel, "Spinner", {.at = {0, -210}});
    // Dots run clockwise from the top, growing and brightening as they go: the first is 8 wide at
    // alpha 0.3, the sixth 15 at 0.675, the last 20.6 at 0.975. The share stays below 1, which
    // keeps alpha below 1 too.
    for (int i = 0; i < kSpinnerDots; ++i) {
        const float share = static_cast<float>(i) / kSpinnerDots;
        const float angle = glm::radians(360 * share);
        const Placement placement{.at = Vec2(std::sin(angle), std::cos(angle)) * 42.0f,
                                  .size = Vec2(8 + 14 * share)};
        // A radius of 11 is more than half of the widest dot, so they all come out round.
        AddPanel(spinner, "Dot", placement, {.radius = 11}).color.a = 0.3f + 0.75f * share;
    }
    // Only the parent is returned: turning it turns the whole ring.
    return {spinner};
}

}  // namespace content::screens
