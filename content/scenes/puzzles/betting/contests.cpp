/*
 * Stages a contest of followers, of wits, of riches, of fists and of speed. Each stage function
 * dresses the set, places a camera, builds two people with their waiting, winning and losing
 * clips, and gives their animators to a bet handler, which it returns with the two heads. The
 * effects are not told the result: callbacks that run each frame read it from the state that an
 * animator is in, and start the crowns, tears, dust or the knock-out camera from that.
 */
#include "content/art/clips/keys.h"
#include "content/art/clips/stock.h"
#include "content/scenes/puzzles/betting/sets.h"
#include "content/scenes/puzzles/betting/stages.h"
#include "game/minigames/puzzles/betting/duel_bet_handlers.h"
#include "game/minigames/puzzles/betting/woman_run_bet_handler.h"

// The bets in which two people compete.
namespace content::betting {

namespace {

using art::Person;
using art::Tone;
namespace palette = art::palette;

// Stands at that x, turned a little towards the rival, and shows how the contest went.
Person& Contestant(Object& root, float x, const art::Look& look, const Clip& waiting, const Clip& losing) {
    // A facing of 180 looks straight down negative z. At a negative x, 168 turns the person 12
    // degrees towards positive x, and 192 mirrors that on the other side.
    Person& person = art::Someone(root, {.at = {x, 0, 0}, .facing = x < 0 ? 168.0f : 192.0f, .look = look});
    person.animator->Start("Wait", waiting).OnTrigger("Win", clips::Cheer()).OnTrigger("Lose", losing);
    ParticleSystem& confetti = fx::Confetti(*person.root, {.at = {0, 1.2f, 0.2f}, .scale = 0.7f});
    ParticleSystem& tears = fx::Tears(*person.head);
    Object& crown = art::EmojiMark(*person.head, "👑", {0, 0.26f, 0});
    crown.SetActive(false);
    // The callback outlives this function. Capturing by reference works because each captured name
    // is itself a reference; a plain local has to be copied, as AddKnockOut does with its side.
    EachFrame(root, [&] {
        if (person.animator->IsIn("Lose")) tears.Play();
        // The crown doubles as the mark that the win has been celebrated, so the confetti is
        // started once and not on each frame spent in Win.
        if (!person.animator->IsIn("Win") || crown.IsActive()) return;
        crown.SetActive(true);
        confetti.Play();
    });
    return person;
}

// The order matters: the first person becomes fighter1 and must also be the first head in the
// returned stage, since the name tags pair that head with option1.
template <class Handler>
Handler& AddDuel(Object& root, const Person& first, const Person& second) {
    auto& bet = root.Add<Handler>();
    bet.fighter1 = first.animator;
    bet.fighter2 = second.animator;
    return bet;
}

// In front of the contestant's legs, clear of the face and of the result.
art::Caption ScorePanel(const Person& person, const std::string& caption, std::string zero, Tone tone) {
    Object& pin = AddPinnedCanvas(*person.root, "Score", {0, 0.62f, -0.6f});
    Object& panel = art::Panel(pin, {.size = {200, 132}}, tone).GetObject();
    // Starts out of sight, until something scales it up. The panel and not its pin is returned as
    // the root, so that the pin's own scale is left alone.
    panel.SetLocalScale(0);
    art::Label(panel, caption, {.at = {0, 38}, .size = {180, 40}}, 30);
    return {panel, art::Label(panel, std::move(zero), {.at = {0, -18}, .size = {180, 76}}, 66)};
}

// The first person gets panel 1 in pink and the second panel 2 in blue, the same colours as their
// name tags and option buttons.
void AddScores(CountingBetHandler& bet, const Person& first, const Person& second, const std::string& caption,
               const std::string& zero) {
    const art::Caption left = ScorePanel(first, caption, zero, Tone::Pink);
    const art::Caption right = ScorePanel(second, caption, zero, Tone::Blue);
    bet.followerPanel1 = left.root;
    bet.followerText1 = left.label;
    bet.followerPanel2 = right.root;
    bet.followerText2 = right.label;
}

Clip Selfie() {
    const clips::Hand phoneUp{{0.42f, 1.4f, 0.32f}, {0, 1, 0.1f}, {-0.5f, 0, -0.85f}, 0.3f};
    const clips::Pose pose = clips::Leaning().Right(phoneUp).Left(clips::kOnHip);
    const clips::Pose smile = pose.Head(-4, 14, 9).Face(clips::kHappy).Gaze(0.5f);
    const clips::Pose pout = pose.Back(4).Head(2, 18, -8).Face({.kiss = 1}).Gaze(0.5f);
    return clips::Keys(smile).Hold(0.7f).To(0.25f, pout, clips::Pace::Snap).Hold(0.7f).Repeat(0.3f);
}

art::Shape BundleOfBills() {
    // The height comes from the handler, so that the model and the pile agree. The green block
    // stays 0.012 below it and the band 0.006, which leaves a seam between bundles; being taller
    // and deeper than the bills, the band stands out of them.
    constexpr float kHeight = WhosRichBetHandler::kBillHeight;
    art::Shape bundle;
    bundle.Block({0.4f, kHeight - 0.012f, 0.24f}, 0x38a848, 0.012f).FadingTo(0x88e070);
    bundle.Block({0.1f, kHeight - 0.006f, 0.248f}, palette::kCream, 0.008f);
    return bundle;
}

Object& AddPedestal(Object& root, float x, art::Paint color) {
    constexpr float kHeight = 0.24f;
    art::Shape pedestal;
    pedestal.Block({0.46f, kHeight - 0.04f, 0.34f}, color, 0.03f);
    pedestal.Block({0.5f, 0.05f, 0.38f}, art::paint::kGold, 0.02f).At(0, kHeight - 0.05f, 0).Glossy();
    // The gold slab reaches from 0.19 to 0.24, so the empty object returned here sits exactly on
    // its top. It is this object, not the pedestal, that the money is piled on.
    return art::Place(root, "Pedestal", pedestal, {.at = {x, 0, -0.45f}}).Create("Stack", {0, kHeight, 0});
}

// The side is -1 or 1. At -1 he stands at x -0.43 and faces 104 degrees, which is 14 past square
// to his rival and so opens him to the camera. The look is taken by value because the outfit is
// changed here.
Person& Boxer(Object& root, float side, art::Look look, art::Paint color) {
    look.top = art::Top::Tank;
    look.bottom = art::Bottom::Shorts;
    look.topColor = look.shoeColor = color;
    look.bottomColor = color.Darker(0.25f);
    Person& boxer = art::Man(root, {.at = {side * 0.43f, 0, 0}, .facing = side * -104, .look = look});
    // The speeds of 0.9 and 1.1 keep the two guards from bobbing in step. Victory has no trigger
    // of its own: it follows the punch.
    boxer.animator->Start("Guard", clips::Guard())
        .AtSpeed(1 + side * 0.1f)
        .OnTrigger("Punch", clips::Punch())
        .Fade(0.05f)
        .Then("Victory", clips::Victory())
        .OnTrigger("Fall", clips::FallBack())
        .Fade(0.05f);
    art::Shape glove;
    glove.Ball({0.08f, 0.075f, 0.1f}, color).At(0, -0.01f, 0.015f).Glossy();
    glove.Cylinder(0.055f, 0.05f, art::paint::kWhite).Turned(90, 0, 0).At(0, 0, -0.11f);
    art::Place(*boxer.leftHand, "Glove", glove);
    art::Place(*boxer.rightHand, "Glove", glove);
    return boxer;
}

// He sees stars, the winner turns to the audience, and the camera backs off to take in the fall.
void AddKnockOut(Object& root, const Person& boxer, const Person& rival) {
    const float side = boxer.root->LocalPosition().x < 0 ? -1 : 1;
    VirtualCamera& wide = AddCamera(root, {.from = {side * 0.48f, 3.1f, -7.7f},
                                           .towards = {side * 0.48f, 0.85f, 0},
                                           .fieldOfView = 36,
                                           .blendSeconds = 0.6f});
    // Being enabled is also the mark that the fall has been dealt with, so this camera must start
    // switched off, and nothing else may switch it on.
    wide.SetEnabled(false);
    ParticleSystem& stars = fx::Stars(*boxer.head);
    ParticleSystem& dizzy = fx::Dizzy(*boxer.head);
    EachFrame(root, [&, side] {
        if (!boxer.animator->IsIn("Fall") || wide.IsEnabled()) return;
        wide.SetEnabled(true);
        stars.Play();
        dizzy.Play();
        // Both turns are to fixed angles. The loser goes from side * -104 to side * -120; the
        // rival stands on the other side, so he goes from side * 104 to side * 165, which is 15
        // degrees short of facing the camera squarely.
        TweenRotate(*boxer.root, {0, side * -120, 0}, 0.3f);
        TweenRotate(*rival.root, {0, side * 165, 0}, 0.5f).Delay(0.5f);
    });
}

Person& Shopper(Object& root, float x, float startZ, const art::Look& look) {
    const clips::Pose set = clips::Braced().Back(14).Head(-12).Hands(clips::kFistReady).Face(clips::kSly);
    const Clip eager = clips::Keys(set).To(0.3f, set.HipsAt({0, -0.08f, 0})).Repeat(0.3f);
    Person& shopper = Contestant(root, x, look, eager, clips::Tantrum());
    // Contestant has put her at z 0 and turned her 12 degrees inwards. A runner needs the start
    // line and a straight course instead, so both are overwritten.
    shopper.root->SetLocalPosition({x, 0, startZ});
    shopper.root->SetLocalEulerAngles({0, 180, 0});
    shopper.animator->OnTrigger("Walk", clips::Run(4.5f)).Fade(0.1f);
    ParticleSystem& dust = fx::Dust(*shopper.root);
    // Tied to the state and not to the trigger, so the dust stops however the run ends.
    EachFrame(root, [&] { shopper.animator->IsIn("Walk") ? dust.Play() : dust.Stop(); });
    return shopper;
}

}  // namespace

BetStage StagePopularity(Object& root) {
    SelfieStudio(root);
    AddCamera(root, kDuelView);
    const Person& lola =
        Contestant(root, -0.42f, looks::Heroine().Recolored(palette::kPink), Selfie(), clips::Cry());
    // The mirrored clip raises the left hand, which is why her phone goes into that one while
    // lola's goes into the right.
    const Person& mimi = Contestant(root, 0.42f, looks::Woman(2).Recolored(palette::kBlue),
                                    clips::Lasting(2.3f, clips::Mirrored(Selfie())), clips::Tantrum());
    constexpr art::Placement kInThePalm{.at = {0, -0.035f, -0.02f}, .scale = 1.4f, .pitch = 90};
    art::Phone(*lola.rightHand, kInThePalm, palette::kTeal);
    art::Phone(*mimi.leftHand, kInThePalm, palette::kYellow);
    auto& bet = AddDuel<WhosPopularBetHandler>(root, lola, mimi);
    AddScores(bet, lola, mimi, "Followers", "0k");
    for (const Person* star : {&lola, &mimi}) {
        ParticleSystem& likes = fx::Hearts(*star->head);
        EachFrame(root, [&bet, &likes, star] {
            // The zero text given to AddScores also tells that the count has not begun, so the two
            // literals must stay the same. Only the first counter is looked at, so hearts rise
            // from both stars together, and then stop for the one who loses.
            bet.followerText1->text == "0k" || star->animator->IsIn("Lose") ? likes.Stop() : likes.Play();
        });
    }
    return {bet, *lola.head, *mimi.head};
}

BetStage StageQuiz(Object& root) {
    // Shared with the set, so that both people stay lined up with the desks if it changes.
    constexpr float kDeskX = 0.52f;
    QuizShow(root, kDeskX);
    AddCamera(root, kDuelView);
    const Person& edith = Contestant(root, -kDeskX, looks::Woman(6).Recolored(palette::kPink), clips::Think(),
                                     clips::Disbelief());
    const Person& walter = Contestant(root, kDeskX, looks::Man(8).Recolored(palette::kSky),
                                      clips::ArmsCrossed(), clips::Facepalm());
    auto& bet = AddDuel<WhosSmartBetHandler>(root, edith, walter);
    AddScores(bet, edith, walter, "IQ", "0");
    return {bet, *edith.head, *walter.head};
}

BetStage StageRiches(Object& root) {
    BankVault(root);
    AddCamera(root, kDuelView);
    art::Look tycoon = looks::Man(6).Recolored(palette::kRed);
    tycoon.eyewear = art::Eyewear::Sunglasses;
    const Person& victor = Contestant(root, -0.7f, tycoon, clips::ArmsCrossed(), clips::Cry());
    const Person& benny = Contestant(root, 0.7f, looks::Man(5), clips::HandsOnHips(), clips::Disbelief());
    auto& bet = AddDuel<WhosRichBetHandler>(root, victor, benny);
    bet.moneyPos1 = AddPedestal(root, -0.27f, palette::kPink);
    bet.moneyPos2 = AddPedestal(root, 0.27f, palette::kBlue);
    bet.moneyPrefab = {"Bills", [](Object& bills) {
                           // The place among the siblings picks the yaw: 0 gives -9 degrees, 1
                           // gives 0, 2 gives 9, and 3 starts again at -9, so the pile looks
                           // stacked by hand.
                           const auto askew = static_cast<float>(bills.SiblingIndex() % 3 - 1) * 9;
                           art::Place(bills, "Bundle", BundleOfBills(), {.facing = askew});
                       }};
    return {bet, *victor.head, *benny.head};
}

BetStage StageFight(Object& root) {
    BoxingRing(root);
    AddCamera(root, kDuelView);
    const Person& rocco = Boxer(root, -1, looks::Man(3), palette::kRed);
    const Person& duke = Boxer(root, 1, looks::Man(2), palette::kBlue);
    // Either man may go down, so each gets effects and a wide camera of his own, which wait for
    // his Fall.
    AddKnockOut(root, rocco, duke);
    AddKnockOut(root, duke, rocco);
    return {AddDuel<ManFightBetHandler>(root, rocco, duke), *rocco.head, *duke.head};
}

BetStage StageRace(Object& root) {
    constexpr float kStartZ = 11;
    SaleStreet(root, kStartZ);
    const Person& ruby = Shopper(root, -0.5f, kStartZ, looks::Wife().Recolored(palette::kPink));
    const Person& skye = Shopper(root, 0.5f, kStartZ, looks::Woman(4));
    // This handler wants the roots as well as the animators, under field names of its own, so
    // AddDuel does not fit it.
    auto& bet = root.Add<WomanRunBetHandler>();
    bet.woman1 = ruby.root;
    bet.woman2 = skye.root;
    bet.animator1 = ruby.animator;
    bet.animator2 = skye.animator;
    bet.finish = root.Create("Finish");

    // The camera backs away from whoever is in the lead.
    Object& dolly = root.Create("Dolly", {0, 0, kStartZ});
    AddCamera(dolly, kDuelView);
    EachFrame(root, [&] {
        // They run towards smaller z, so the minimum is the leader: with one at 7 and the other at
        // 8, the dolly goes to 7.
        dolly.SetLocalPosition({0, 0, std::min(ruby.root->Position().z, skye.root->Position().z)});
    });
    return {bet, *ruby.head, *skye.head};
}

}  // namespace content::betting
