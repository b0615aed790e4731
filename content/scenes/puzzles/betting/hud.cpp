/*
 * Builds the one interface that the bets share and ties it to the level in both directions.
 * Buttons call the level's methods, and the groups and labels made here are stored in its fields
 * for it to drive. What remains, such as the wording and layout for a stake of zero, is worked out
 * afresh each frame from the level's state, so nothing has to announce a change.
 */
#include <fmt/format.h>

#include "content/art/widgets/idle_motion.h"
#include "content/scenes/puzzles/betting/stages.h"
#include "framework/core/pelko_framework.h"

namespace content::betting {

namespace {

using art::Tone;

constexpr Placement kHeaderPlace{.anchor = anchor::kTop, .at = {0, -158}, .size = {480, 56}};

// The button must have a text somewhere below it, as the result of the search is dereferenced at
// once.
Text& CaptionOf(const Button& button) {
    return *button.GetObject().FindInChildren<Text>(true);
}

// The groups for the choice, the stake and the result all stand on this same spot, so just one
// should be visible at a time. Show and hide them by alpha: interactable is rewritten from it each
// frame, and a value set elsewhere does not last.
CanvasGroup& AddGroup(Object& hud, std::string name, Vec2 size) {
    const Placement place{.anchor = anchor::kBottom, .at = {0, 62}, .size = size, .pivot = anchor::kBottom};
    auto& group = AddRect(hud, std::move(name), place).Add<CanvasGroup>();
    // A hasty second tap must not work a button that cannot be seen yet.
    EachFrame(hud, [&group] { group.interactable = group.alpha > 0.5f; });
    return group;
}

void AddQuestion(Object& hud, LevelController& level) {
    level.betActionText = art::Label(hud, "PLACE YOUR BET!", {.anchor = anchor::kTop, .at = {0, -106}}, 32,
                                     art::palette::kYellow);
    Object& plate = art::Panel(hud, kHeaderPlace).GetObject();
    Placement words = kHeaderPlace;
    // Leaves a margin of 15 on either side of the words within the plate.
    words.size.x -= 30;
    level.betHeaderText = art::Label(hud, "", words, 36);
    // The level holds the text but not the plate, so the plate copies the text's scale and the two
    // grow and shrink as one.
    EachFrame(hud, [&] { plate.SetLocalScale(level.betHeaderText->GetObject().LocalScale()); });
}

// Takes the question's place while the scene plays, as a reminder of whom to cheer for.
void AddSlip(Object& hud, const LevelController& level) {
    const Placement place{.anchor = anchor::kTop, .at = {0, -126}, .size = {380, 58}};
    const art::Caption slip = art::TaskBanner(hud, "🤞", "", place);
    EachFrame(hud, [&level, slip] {
        const bool isPlaced = level.State() >= BetState::BetPlay;
        // The slip grows as the question shrinks: a header at scale 0.3 gives a slip at 0.7.
        // Before BetPlay it is held at zero, even while the question itself is still small.
        slip.root.SetLocalScale(isPlaced ? 1 - level.betHeaderText->GetObject().LocalScale().x : 0);
        const std::string& pick = (level.choice == 1 ? level.option1Text : level.option2Text)->text;
        slip.label.text =
            level.amount > 0 ? fmt::format("{} on {}", level.amount, pick) : "Your pick: " + pick;
    });
}

Text& AddOption(LevelController& level, int option, float x, Tone tone) {
    Object& holder = AddRect(level.choiceGroup->GetObject(), "Holder", {.at = {x, 0}});
    // The pulse scales the holder, which leaves the button's own scale free for other uses.
    art::Pulse(holder, 0.03f);
    Button& button = art::TextButton(holder, fmt::format("Option{}", option), "", {.size = {224, 104}}, tone);
    button.onClick.Add(level, [&level, option] { level.ChoiceButtonDown(option); });
    return CaptionOf(button);
}

void AddChoice(Object& hud, LevelController& level) {
    // Has to be set before the options are added, since AddOption hangs its holders under this
    // group.
    level.choiceGroup = AddGroup(hud, "Choice", {500, 150});
    art::Label(level.choiceGroup->GetObject(), "Tap your pick", {.at = {0, 88}}, 30);
    level.option1Text = AddOption(level, 1, -124, Tone::Pink);
    level.option2Text = AddOption(level, 2, 124, Tone::Blue);
}

void AddStakeStep(Object& parent, LevelController& level, int delta, float x) {
    // The plus in the format keeps the sign on gains too, so 25 gives the caption "+25" and the
    // name "Stake+25".
    const std::string step = fmt::format("{:+}", delta);
    Button& button = art::TextButton(parent, "Stake" + step, step, {.at = {x, 22}, .size = {104, 60}},
                                     delta < 0 ? Tone::Red : Tone::Blue);
    button.onClick.Add(level, [&level, delta] { level.AmountButtonDown(delta); });
}

// With an empty purse there is nothing to choose, and the bet is just for fun.
void AddStake(Object& hud, LevelController& level) {
    level.amountGroup = AddGroup(hud, "Amount", {492, 226});
    Object& sheet = level.amountGroup->GetObject();
    art::Panel(sheet, Stretched(), Tone::Purple);

    // Everything that needs coins hangs under this object, so one switch swaps it for the empty
    // purse. The play button is a child of the sheet instead, because both cases need it.
    Object& stakes = AddRect(sheet, "Stakes", {.at = {0, -14}});
    art::Label(stakes, "Your stake", {.at = {-112, 89}, .size = {200, 44}}, 32);
    level.amountText = art::CounterPill(stakes, "", "0", {.at = {112, 89}, .size = {200, 46}}).label;
    AddStakeStep(stakes, level, -100, -177);
    AddStakeStep(stakes, level, -25, -59);
    AddStakeStep(stakes, level, 25, 59);
    AddStakeStep(stakes, level, 100, 177);
    art::TextButton(stakes, "AllIn", "ALL IN", {.at = {-138, -52}, .size = {182, 62}}, Tone::Gold)
        .onClick.Add(level, &LevelController::AllinButtonDown);

    Object& broke = AddRect(sheet, "EmptyPurse", {});
    art::Label(broke, "No coins to stake yet", {.at = {0, 68}}, 36);
    art::Label(broke, "This one is just for glory! 🏆", {.at = {0, 18}}, 28, art::palette::kYellow);

    // The stakes hang 14 below the sheet's middle, so ALL IN, at -52 within them, is at -66 here
    // and shares a row with this button.
    constexpr Vec2 kBesideAllIn{98, -66};
    Button& play = art::TextButton(sheet, "Play", "", {.at = kBesideAllIn, .size = {262, 62}});
    play.onClick.Add(level, &LevelController::PlayButtonDown);
    // The position is copied because it is a local that is gone by the time the callback runs.
    EachFrame(hud, [&, &caption = CaptionOf(play), kBesideAllIn] {
        const bool hasCoins = level.currencyAmount > 0;
        stakes.SetActive(hasCoins);
        broke.SetActive(!hasCoins);
        play.GetObject().Get<RectTransform>().SetAnchoredPosition(hasCoins ? kBesideAllIn : Vec2(0, -56));
        // This goes by the stake and not by the purse, so a player who has coins but stakes none
        // also reads "Play for fun".
        caption.text = level.amount > 0 ? "BET!" : "Play for fun";
    });
}

// A video that would double nothing is not offered, and one that has not loaded is dimmed.
void AddOffer(Object& parent, LevelController& level) {
    // The wrapper keeps two controls apart: the level gets the button, whose scale starts at zero,
    // while the callback below switches and dims only the wrapper.
    Object& offer = AddRect(parent, "Offer", {});
    auto& dimmer = offer.Add<CanvasGroup>();
    Button& video = art::VideoButton(offer, "DoublePayout", "", {.at = {-104, -68}, .size = {256, 68}});
    video.onClick.Add(level, &LevelController::PayoutDoubleDown);
    level.rewardedButton = video.GetObject();
    level.rewardedButton->SetLocalScale(0);
    level.doublePayoutText = CaptionOf(video);

    Button& decline = art::TextButton(parent, "NoThanks", "", {.size = {196, 68}});
    decline.onClick.Add(level, &LevelController::PayoutNoThanksDown);
    level.noThanksButton = decline.GetObject();
    level.noThanksButton->SetLocalScale(0);
    EachFrame(parent, [&, &caption = CaptionOf(decline)] {
        const bool isStaked = level.amount > 0;
        offer.SetActive(isStaked);
        dimmer.alpha = framework::PelkoFramework::HasRewardedVideo() ? 1 : 0.4f;
        caption.text = isStaked ? "Collect" : "Continue";
        // Beside the offer the button spans 46 to 242, clear of the video button, which ends at
        // 24. Without an offer it moves to the middle.
        level.noThanksButton->Get<RectTransform>().SetAnchoredPosition({isStaked ? 144 : 0, -68});
    });
}

void AddResult(Object& hud, LevelController& level) {
    level.resultGroup = AddGroup(hud, "Result", {492, 220});
    Object& sheet = level.resultGroup->GetObject();
    Image& plate = art::Panel(sheet, {.at = {0, 48}, .size = {400, 124}});
    level.resultText = art::Label(sheet, "", {.at = {0, 78}}, 50);
    const art::Caption payout = art::CounterPill(sheet, "", "0", {.at = {8, 20}, .size = {220, 46}});
    level.payoutText = payout.label;
    Text& remark = art::Label(sheet, "", {.at = {0, 22}}, 28);
    AddOffer(sheet, level);
    EachFrame(hud, [&, payout] {
        plate.style = art::CandyStyle(level.isWin ? Tone::Green : Tone::Red);
        // The payout and the remark take up the same row, so the stake shows one and hides the
        // other.
        payout.root.SetActive(level.amount > 0);
        remark.GetObject().SetActive(level.amount == 0);
        remark.text = level.isWin ? "You called it! 🏆" : "Lucky it was free 😅";
    });
}

}  // namespace

// The callbacks read fields that later calls fill, as AddSlip's does with the option texts from
// AddChoice, so all of this must be done before the first frame runs.
void AddInterface(Scene& scene, LevelController& level) {
    Object& hud = art::Hud(scene);
    AddQuestion(hud, level);
    AddSlip(hud, level);
    AddChoice(hud, level);
    AddStake(hud, level);
    AddResult(hud, level);
}

}  // namespace content::betting
