/*
 * Builds the interstitials, rewarded videos and banners for a small table of invented products.
 * Both full-screen kinds share one poster and one frame, which has a group of widgets for the time
 * while the ad plays and another for when it is over; the two kinds differ in what they add to
 * these groups. A view component on the root holds references to the parts that change and
 * receives the clicks. The public functions return one template per product, and the kinds start
 * at different places in the table.
 */
#include "content/scenes/framework/house_ad_looks.h"

#include <fmt/format.h>

#include <array>

#include "content/art/widgets/bars.h"
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/framework/dialog_frame.h"
#include "sdk/local/views.h"

namespace content {

using namespace engine;
using art::Tone;
namespace palette = art::palette;

namespace {

// One row supplies the wording, emoji and background gradient of a poster; a banner uses only the
// name, slogan and hero. The strings are plain pointers to literals, which lets the whole table be
// constexpr.
struct Product {
    const char* name;
    const char* slogan;
    const char* hero;
    // These circle the hero.
    std::array<const char*, 3> extras;
    Color top;
    Color bottom;
};

constexpr std::array<Product, 4> kProducts{{
    {"Alibi Airlines",
     "Be somewhere else. Fast.",
     "✈️",
     {"🌴", "🧳", "🕶️"},
     palette::kSky,
     palette::kNavy},
    {"Oops! Flowers", "Say sorry by the dozen.", "💐", {"🌹", "💌", "🙏"}, palette::kPink, palette::kPurple},
    {"Breakup Scoops", "It will never leave you.", "🍨", {"🍒", "💔", "🍫"}, palette::kGold, palette::kRed},
    {"Slippy Bananas", "They all fall for it.", "🍌", {"🐒", "💫", "🤕"}, palette::kLime, palette::kTeal},
}};

// Twice the number of extras, so that each extra appears equally often on the orbit.
constexpr int kOrbitCount = 6;
constexpr float kOrbitRadius = 200;
constexpr float kOrbitSeconds = 14;

void AddOrbit(Object& stage, const Product& product) {
    Object& orbit = AddRect(stage, "Orbit", {});
    art::Spin(orbit, kOrbitSeconds);
    // Seats i and i + 3 show the same emoji on opposite sides. Seat 1, for example, sits at 60
    // degrees, about (100, 173), and shares extras[1] with seat 4.
    for (int i = 0; i < kOrbitCount; ++i) {
        const float angle = glm::radians(360.0f * i / kOrbitCount);
        Object& seat = AddRect(orbit, "Seat", {.at = Vec2(std::cos(angle), std::sin(angle)) * kOrbitRadius});
        // Turning against the orbit keeps it upright.
        art::Spin(seat, -kOrbitSeconds);
        // The sway goes on the icon, a child of the seat, because the seat's own rotation is
        // already driven by Spin.
        art::Sway(art::Icon(seat, product.extras[i % product.extras.size()], {.size = {88, 88}}).GetObject(),
                  12, 1.3f);
    }
}

// The pieces are added from back to front: backdrop, rays, glow, orbit, hero, then the texts. The
// view must already exist, since the hero's click is bound to it; the rest of the poster has no
// click handler.
void AddPoster(Object& root, sdk::FullScreenAdView& view, const Product& product) {
    AddPanel(root, "Backdrop", Stretched(), {.top = product.top, .bottom = product.bottom});
    Object& stage = AddRect(root, "Stage", {.at = {0, 10}});
    art::Spin(art::Sunburst(stage, {.size = {1100, 1100}}, palette::kWhite.WithAlpha(0.4f)), -30);
    art::Glow(stage, {.size = {520, 520}}, palette::kWhite.WithAlpha(0.6f));
    AddOrbit(stage, product);

    Object& hero = art::Icon(stage, product.hero, {.size = {250, 250}}).GetObject();
    art::Pulse(hero, 0.07f, 0.9f);
    art::Sway(hero);
    hero.Add<Button>().onClick.Add(view, &sdk::FullScreenAdView::Click);

    Object& name = art::Label(root, product.name, {.at = {0, 318}}, 60).GetObject();
    art::Sway(name, 2, 2.4f);
    PopIn(name);
    art::Label(root, product.slogan, {.at = {0, -282}}, 36, palette::kYellow);
}

void AddAdTag(Object& parent, Placement placement, float textSize) {
    Object& tag =
        AddPanel(parent, "AdTag", placement, {.radius = 9, .top = palette::kInk.WithAlpha(0.6f)}).GetObject();
    AddText(tag, "Text", Stretched(), "Ad", textSize);
}

// `countdown` places the dial with the seconds, which the two kinds of ad put in different spots.
// Adds the view to the root, where the callers fetch it again with Get.
void BuildFullScreenAd(Object& root, const Product& product, Placement countdown) {
    MakeScreenCanvas(root, sort_order::kFullScreenAd, CanvasPointer::Modal);
    auto& view = root.Add<sdk::FullScreenAdView>();
    AddPoster(root, view, product);

    Object& area = art::SafeArea(root);
    AddAdTag(area, {.anchor = anchor::kTopLeft, .at = {48, -52}, .size = {52, 34}}, 21);
    // What is shown during the countdown goes under the first group and what is shown afterwards
    // under the second. The view holds both, so it can swap them as a whole; a widget put straight
    // into `area` stays through both phases, as the tag does.
    view.whilePlaying = AddRect(area, "WhilePlaying");
    view.onceOver = AddRect(area, "OnceOver");
    view.onceOver->SetActive(false);

    Object& dial = art::Panel(*view.whilePlaying, countdown, Tone::Dark, 28).GetObject();
    view.secondsLeft = art::Label(dial, "", Stretched(), 30);
    view.progress =
        art::ProgressBar(*view.whilePlaying,
                         {.placement = {.anchor = anchor::kBottom, .at = {0, 84}, .size = {380, 26}}})
            .fill;
}

// The cross and the captioned button both call Close. They hang under onceOver, so neither can be
// pressed before that group is switched on.
void AddWaysOut(sdk::FullScreenAdView& view, std::string caption) {
    CloseButton(*view.onceOver, "AdCorner", {.anchor = anchor::kTopRight, .at = {-48, -52}})
        .onClick.Add(view, &sdk::FullScreenAdView::Close);
    Button& close = art::TextButton(*view.onceOver, "AdClose", std::move(caption),
                                    {.anchor = anchor::kBottom, .at = {0, 92}, .size = {360, 80}});
    close.onClick.Add(view, &sdk::FullScreenAdView::Close);
    PopIn(close.GetObject());
}

void BuildInterstitial(Object& root, const Product& product) {
    // The same corner position as the cross in AddWaysOut, which takes the dial's place when the
    // groups are swapped.
    BuildFullScreenAd(root, product, {.anchor = anchor::kTopRight, .at = {-48, -52}, .size = {56, 56}});
    AddWaysOut(root.Get<sdk::FullScreenAdView>(), "Continue");
}

void BuildVideo(Object& root, const Product& product) {
    // Beside the words "Reward in": the label covers x from -119 to 51 and the dial from 54 to
    // 110. The top right corner is left to the skip button.
    BuildFullScreenAd(root, product, {.anchor = anchor::kTop, .at = {82, -52}, .size = {56, 56}});
    auto& view = root.Get<sdk::FullScreenAdView>();
    Object& playing = *view.whilePlaying;
    art::Label(playing, "Reward in", {.anchor = anchor::kTop, .at = {-34, -52}, .size = {170, 40}}, 28);
    art::Bob(art::Icon(playing, "🎁", {.anchor = anchor::kBottom, .at = {196, 88}, .size = {68, 68}}, -8)
                 .GetObject());
    // Calls the same Close as the buttons shown at the end, without an argument, so the view has
    // to know by itself whether the ad was over.
    CloseButton(playing, "AdSkip", {.anchor = anchor::kTopRight, .at = {-48, -52}}, Tone::Grey)
        .onClick.Add(view, &sdk::FullScreenAdView::Close);

    art::Label(*view.onceOver, "🎁 Reward earned!",
               {.anchor = anchor::kTop, .at = {0, -52}, .size = {330, 40}}, 28);
    AddWaysOut(view, "Collect");
}

void BuildBanner(Object& root, const Product& product) {
    // A banner shares the screen with the game, so its canvas is not modal like those of the
    // full-screen ads.
    MakeScreenCanvas(root, sort_order::kBanner, CanvasPointer::SwallowOnGraphics);
    auto& view = root.Add<sdk::BannerView>();
    view.background = AddImage(art::SafeArea(root), "Strip", {}, palette::kWhite);

    // Inset by 3, which leaves a white rim of the strip around the face.
    Object& face = AddPanel(view.background->GetObject(), "Banner", Stretched(3, 3),
                            {.radius = 10, .top = palette::kLilac})
                       .GetObject();
    view.button = face.Add<Button>();
    view.button->pressedScale = 1;
    art::Icon(face, product.hero, {.anchor = anchor::kLeft, .at = {28, 0}, .size = {34, 34}});
    // The side margins of 54 clear the icon, which ends 45 from the left edge, and the tag, which
    // ends 43 from the right.
    art::BodyText(face, fmt::format("{}: {}", product.name, product.slogan), Stretched(54, 2), 19);
    AddAdTag(face, {.anchor = anchor::kRight, .at = {-26, 0}, .size = {34, 22}}, 14);
}

// Each kind of ad begins with another product.
std::vector<Template> ForEachProduct(const char* name, void (*build)(Object&, const Product&), size_t first) {
    std::vector<Template> templates;
    for (size_t i = 0; i < kProducts.size(); ++i) {
        // Wraps round the end of the table: with four products and first = 2 the order is 2, 3, 0,
        // 1.
        const Product& product = kProducts[(first + i) % kProducts.size()];
        // The product is captured by reference, which holds after this function returns because
        // kProducts has static storage. Do not pass a reference to a local copy instead.
        templates.push_back({name, [build, &product](Object& root) { build(root, product); }});
    }
    return templates;
}

}  // namespace

std::vector<Template> InterstitialTemplates() {
    return ForEachProduct("InterstitialAd", BuildInterstitial, 0);
}

std::vector<Template> VideoTemplates() {
    return ForEachProduct("RewardedAd", BuildVideo, 2);
}

std::vector<Template> BannerTemplates() {
    return ForEachProduct("BannerAd", BuildBanner, 1);
}

}  // namespace content
