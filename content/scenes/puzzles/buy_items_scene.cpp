/*
 * Runs a stall where a gift must be paid for exactly with bills from a wallet. BuildBuyItems puts
 * up the scenery, creates a Price component and hands it to the helpers that make the gifts, the
 * till and the wallet. Its sum and price are all that the per-frame function looks at to cue both
 * people, to show or hide the task and to slide the gift across the counter. The wallet's bills
 * carry the templates for the paid bills, which settle in a heap on the tray.
 */
#include "content/scenes/puzzles/role.h"
#include "engine/physics/collider.h"
#include "game/minigames/puzzles/buyitems/go_money.h"
#include "game/minigames/puzzles/buyitems/money.h"

// A gift stall in the park, seen over the player's wallet. A cross sweetheart waits for her peace offering,
// and the stallholder gives no change.
namespace content {
namespace {

using namespace MiniGames::BuyItems;
using art::Shape;
namespace paint = art::paint;

constexpr Framing kView{.from = {0, 2.5f, -4.5f}, .towards = {0, 1.17f, 0}, .fieldOfView = 35};
// Heights on the counter are derived from this one, so stand, tray, wallet and the goods beside
// them move along when it changes.
constexpr float kCounterTop = 0.8f;
constexpr Vec3 kShowSpot{0, kCounterTop, -0.3f};
constexpr Vec3 kTraySpot{0, kCounterTop, -0.84f};
// Tipped by 55 degrees, so that the bills lean back towards the raised camera.
constexpr art::Placement kWallet{.at = {0, kCounterTop + 0.13f, -1.48f}, .pitch = 55};
constexpr Vec2 kBillSize{0.37f, 0.23f};
constexpr art::Paint kBillColors[] = {0x48c060, 0x3f9ff0, 0xb068f0};

void AddAwning(Object& stall) {
    constexpr float kStripe = 0.22f;
    Shape awning;
    // Thirteen stripes centred on x = 0. Even numbers are red, so the middle and both ends match.
    // The test against 0 also holds for negative odd numbers, whose remainder is -1.
    for (int index = -6; index <= 6; ++index) {
        const art::Paint color = index % 2 == 0 ? art::Paint(0xff5c7a) : paint::kCream;
        const float x = kStripe * static_cast<float>(index);
        awning.Box({kStripe, 0.02f, 1.2f}, color, 0.005f).Turned(-38, 0, 0).At(x, 2.77f, 0.77f);
        // Hangs a rounded flap on the lower front edge of the slope. Half the box's depth of 1.2,
        // tilted by 38 degrees, goes 0.47 forward and 0.37 down from its centre, which leads to y
        // = 2.4 and z = 0.3.
        awning.Ball({kStripe / 2, 0.12f, 0.015f}, color).At(x, 2.4f, 0.3f);
    }
    awning.Rod({0.93f, 0, 0.35f}, {0.93f, 2.42f, 0.35f}, 0.03f, paint::kCream).MirrorX();
    art::PlaceBackdrop(stall, "Awning", awning);
}

void AddStall(Scene& scene) {
    art::Park(scene);
    Object& stall = art::Scenery(scene, "Stall");
    AddAwning(stall);
    // The counter covers z from -2.82 to -0.02, just short of the people, who stand at 0.3.
    art::PlaceBackdrop(stall, "Counter", Shape().Block({2.2f, kCounterTop, 2.8f}, 0xf0c088, 0.03f),
                       {.at = {0, 0, -1.42f}}, {PatternKind::Planks, art::Paint(0xd8a068), 0.22f});
    Shape fittings;
    fittings.Cylinder(0.2f, 0.07f, 0xf5385a, 0.03f).At(kShowSpot);
    fittings.Ring(0.2f, 0.015f, paint::kGold).At(kShowSpot + kUp * 0.015f).Glossy();
    fittings.Block({0.6f, 0.012f, 0.42f}, paint::kGold, 0.006f).At(kTraySpot).Glossy();
    // Lies within the gold plate with a rim of 0.03 and is 0.004 thicker, so its colour stays on
    // top.
    fittings.Block({0.54f, 0.016f, 0.36f}, 0x238c98, 0.006f).At(kTraySpot);
    art::Place(stall, "Fittings", fittings);
    art::VaseOfFlowers(stall, {.at = {-0.66f, kCounterTop, -0.62f}, .scale = 0.9f});
    art::Gift(stall, {.at = {0.6f, kCounterTop, -0.7f}, .facing = 25, .scale = 0.9f}, 0x9a6cf0);
    art::Gift(stall, {.at = {-0.5f, kCounterTop, -0.92f}, .facing = -20, .scale = 0.6f}, 0x3fb8f0);
    // Only a tall screen shows these.
    art::Rose(stall, {.at = {-0.42f, kCounterTop + 0.03f, -2.2f}, .facing = 65, .pitch = 90});
    art::Phone(stall, {.at = {0.3f, kCounterTop + 0.01f, -2.05f}, .facing = 20, .scale = 1.3f, .pitch = -90});
}

// The lower cone widens from 0.01 to 0.1 and the upper one narrows again from 0.1. They touch at
// 0.31 with equal radius and sides, which makes one stone on top of the hoop.
Shape Ring() {
    Shape ring;
    ring.Ring(0.1f, 0.022f, paint::kGold).Turned(90, 0, 0).At(0, 0.12f, 0).Glossy();
    ring.Cone(0.01f, 0.1f, 0.09f, 0x7fdcff).Sides(8).At(0, 0.22f, 0).Glossy(1).Glowing(0.3f);
    ring.Cone(0.1f, 0.055f, 0.045f, 0xd8f6ff).Sides(8).At(0, 0.31f, 0).Glossy(1).Glowing(0.3f);
    return ring;
}

// Paired parts are placed at positive x and mirrored. The nose, eyes and heart are set forward in
// z so that they come out of the fur.
Shape Teddy() {
    constexpr art::Paint kFur = 0xc8783c;
    Shape bear;
    bear.Ball({0.1f, 0.12f, 0.09f}, kFur).At(0, 0.12f, 0);
    bear.Ball(0.095f, kFur).At(0, 0.3f, 0);
    bear.Ball(0.038f, kFur).At(0.075f, 0.38f, 0).MirrorX();
    bear.Ball({0.045f, 0.045f, 0.07f}, kFur).At(0.085f, 0.045f, 0.07f).MirrorX();
    bear.Ball({0.035f, 0.035f, 0.065f}, kFur).At(0.1f, 0.17f, 0.06f).MirrorX();
    bear.Ball(0.04f, paint::kCream).At(0, 0.28f, 0.075f);
    bear.Ball(0.015f, paint::kIron).At(0, 0.295f, 0.11f);
    bear.Ball(0.012f, paint::kIron).At(0.038f, 0.33f, 0.082f).MirrorX();
    bear.Heart(0.14f, 0xf5385a).At(0, 0.15f, 0.1f);
    return bear;
}

// Two nested groups keep moving apart from turning: the holder is what the scene slides, and the
// turntable inside it turns the gifts by 180 degrees to face the viewer. The sparkle hangs on the
// holder and isn't turned.
Object& AddGifts(Scene& scene, Price& price) {
    Object& holder = art::Group(scene, "Gifts", {.at = kShowSpot + kUp * 0.07f});
    Object& turntable = art::Group(holder, "Turntable", {.facing = 180});
    price.items = {
        art::Place(turntable, "Ring", Ring(), {.scale = 1.15f}), art::Place(turntable, "Teddy", Teddy()),
        art::Handbag(turntable, {.scale = 1.35f}, 0xff6fae), art::Bouquet(turntable, {.scale = 1.8f})};
    // They stand on the same spot, so none may show until one is chosen.
    for (const Ref<Object>& item : price.items) item->SetActive(false);
    fx::Playing(fx::Sparkle(holder, {.at = {0, 0.25f, 0}, .scale = 0.5f}));
    return holder;
}

// It reads from -z.
Object& AddBill(Object& parent, int kind, const art::Placement& placement) {
    // The same `kind` picks the colour here and the value printed below, so both tables need the
    // same order.
    const art::Paint color = kBillColors[kind];
    Shape paper;
    paper.Box({kBillSize, 0.002f}, color.Lighter(0.75f), 0.001f);
    // Leaves a pale edge of 0.0125 around it, and its greater thickness lets it show on front and
    // back.
    paper.Box({kBillSize - 0.025f, 0.003f}, color, 0.001f);
    paper.Ball({0.13f, 0.09f, 0.002f}, color.Lighter(0.35f));
    Shape corners;
    corners.Ball({0.018f, 0.018f, 0.003f}, color.Lighter(0.75f))
        .At(0.145f, 0.075f, 0)
        .Repeat(2, {0, -0.15f, 0});
    paper.Add(corners).MirrorX();
    Object& bill = art::PlaceBackdrop(parent, "Paper", paper, placement);
    // Just in front of the paper's -z face, whose oval ends at 0.002, so the number isn't buried
    // in it.
    art::WorldLabel(bill, std::to_string(Money::kValues.at(kind)), {0, 0, -0.0035f}, {0.3f, 0.17f});
    return bill;
}

// All paid bills fly to one spot, so each is drawn higher than the last and a little askew, to make a heap.
Template PaidBill(const Price& price, int kind) {
    // Runs once for each bill made, with the sum as it is at that moment, so `price` must still
    // exist then.
    return {"Bill", [&price, kind](Object& bill) {
                bill.Add<GoMoney>();
                // Converted before the division, so a sum that is no multiple of 50 would keep its
                // fraction.
                const auto fifties = static_cast<float>(price.ammoumtNum) / 50;
                const float swing = std::sin(2.2f * fifties);
                // Each 50 adds 0.005 along -z, which points nearly straight up on the tipped tray,
                // so later bills lie higher. The sine varies the shift and roll without chance: a
                // sum of 150 gives sin(6.6) = 0.31, hence 0.022 sideways, a roll of 5 and a height
                // of 0.015.
                AddBill(bill, kind, {.at = {0.07f * swing, 0, -0.005f * fifties}, .roll = 16 * swing});
            }};
}

// Returns the three bills to tap.
std::vector<Money*> AddWallet(Scene& scene, Price& price) {
    // The first loop finishes the lists of templates and pockets before the second one copies them
    // into the bills, as each bill needs all three of both.
    Object& wallet = art::Group(scene, "Wallet", kWallet);
    Shape leather;
    leather.Box({1.24f, 0.34f, 0.04f}, 0x8a4628, 0.02f).At(0, -0.02f, 0.035f);
    leather.Box({1.24f, 0.09f, 0.05f}, 0xb0602f, 0.02f).At(0, -0.15f, 0);
    leather.Box({0.03f, 0.006f, 0.004f}, paint::kCream, 0.001f)
        .At(-0.575f, -0.15f, -0.026f)
        .Repeat(24, {0.05f, 0, 0});
    art::Place(wallet, "Leather", leather);

    // Its pitch lays the paid bills almost flat, with their printed side up.
    Object& tray = art::Group(scene, "Paid", {.at = kTraySpot + kUp * 0.03f, .pitch = 86});
    std::vector<Template> templates;
    MiniGames::ObjectList pockets;
    for (int kind = 0; kind < 3; ++kind) {
        templates.push_back(PaidBill(price, kind));
        // Pockets are at x = -0.395, 0 and 0.395, which leaves 0.025 between bills that are 0.37
        // wide.
        pockets.emplace_back(wallet.Create("Pocket", {0.395f * static_cast<float>(kind - 1), 0.015f, 0}));
    }
    std::vector<Money*> bills;
    for (int kind = 0; kind < 3; ++kind) {
        Object& bill = AddBill(*pockets[kind], kind, {});
        // Higher than the paper so that a slightly missed tap still counts, yet narrower than the
        // distance between pockets, so that a tap can't meet two bills.
        bill.Add<BoxCollider>(Vec3{0.39f, 0.36f, 0.04f});
        Money& money = *bills.emplace_back(&bill.Add<Money>());
        // The number of the kind is cast directly, so the enum has to follow the order of the
        // tables as well.
        money.money = static_cast<Money::Moneyy>(kind);
        money.price = price;
        money.goPos = tray;
        money.goMoney = templates;
        money.ellit = pockets[0];
        money.yuzt = pockets[1];
        money.ikiyuz = pockets[2];
    }
    return bills;
}

// The lambda returns the text on each plate, and Price keeps both. At 128 from the middle and 236
// wide, the plates have a gap of 20 between them.
void AddTill(Object& hud, Price& price) {
    const auto plate = [&hud](float x, art::Tone tone) -> Text& {
        const Placement place{.anchor = anchor::kTop, .at = {x, -124}, .size = {236, 58}};
        return art::Label(art::Panel(hud, place, tone, 20).GetObject(), "", Stretched(12, 6), 38);
    };
    price.price = plate(-128, art::Tone::Gold);
    price.ammoumt = plate(128, art::Tone::Dark);
}

// Has an entry for each of the four names that MoodOf can return. A new mood needs one here and
// one for the sweetheart.
Role& CastStallholder(Scene& scene) {
    const art::Person& man = art::Man(scene, {.at = {-0.48f, 0, 0.3f}, .facing = 168, .look = looks::Man(2)});
    return Role::Of(man, {0, 0.24f, 0})
        .On("waiting", {clips::Talk(), "No change given!"})
        .On("paying", {clips::WithFace(clips::Nod(), {.smile = 1})})
        .On("exact", {clips::Clap()})
        .On("overpaid", {clips::Laugh(), "", fx::MoneyBurst(*man.head)});
}

Role& CastSweetheart(Scene& scene) {
    const art::Person& woman =
        art::Woman(scene, {.at = {0.48f, 0, 0.3f}, .facing = 194, .look = looks::Wife(), .seated = true});
    return Role::Of(woman, {0, 0.24f, 0})
        .On("waiting", {clips::WithFace(clips::ArmsCrossed(), {.angry = 0.8f})})
        .On("paying", {clips::Shy(), "Is that for me?"})
        .On("exact", {clips::Lovestruck(), "", fx::Hearts(*woman.head)})
        .On("overpaid", {clips::Yell(), "", fx::Anger(*woman.head)});
}

// The order of the tests matters: a sum of 0 is also below the price and would otherwise be
// "paying". For a price of 250, sums of 200, 250 and 300 give "paying", "exact" and "overpaid".
const char* MoodOf(const Price& price) {
    if (price.ammoumtNum == 0) return "waiting";
    if (price.ammoumtNum < price.buyPrice) return "paying";
    return price.ammoumtNum == price.buyPrice ? "exact" : "overpaid";
}

}  // namespace

void BuildBuyItems(Scene& scene) {
    AddStall(scene);
    AddCamera(scene, kView);
    // Needed before the gifts, the till and the wallet, which each write to it or point to it.
    auto& price = scene.Create("Level").Add<Price>();
    Object& gifts = AddGifts(scene, price);

    Object& hud = art::Hud(scene);
    AddTill(hud, price);
    Object& task = art::TaskBanner(hud, "🎁", "Pay the exact price!",
                                   {.anchor = anchor::kBottom, .at = {0, 84}, .size = {470, 60}})
                       .root;
    Object& fail = art::PopInBanner(hud, "Too much! 💸", art::Tone::Red, art::kHighBanner).root;
    Object& perfect = art::PopInBanner(hud, "Forgiven! 😍", art::Tone::Green, art::kHighBanner).root;
    // On the 50, which is never too much.
    TutorialOnce& hint = art::TutorialOnceHand(hud, {.at = {-118, -292}});
    // The three bills share one hint and one pair of verdict banners.
    for (Money* bill : AddWallet(scene, price)) {
        bill->tutorialOnce = hint;
        bill->fail = fail;
        bill->perfect = perfect;
    }

    Role& stallholder = CastStallholder(scene);
    Role& sweetheart = CastSweetheart(scene);
    // The function outlives this call. What it captures by reference are objects that belong to
    // the scene, while `isHinting` is its own and keeps its value between frames.
    EachFrame(price.GetObject(), [&, isHinting = false]() mutable {
        // True only on the first frame, as the exchange sets the flag and returns what it was
        // before.
        if (!std::exchange(isHinting, true)) hint.PlayTapLoop();
        task.SetActive(price.ammoumtNum == 0);
        stallholder.Cue(MoodOf(price));
        sweetheart.Cue(MoodOf(price));
        // Until the sum is exact the gift stays on its stand, and after overpaying it stays there
        // too.
        if (price.ammoumtNum != price.buyPrice) return;
        constexpr Vec3 kBeforeHer{0.3f, kCounterTop, -0.18f};
        // Moves by a share of what is left, about 0.067 at 60 frames a second, so the gift glides
        // to a stop. Clamping the share to 1 keeps a frame of over a quarter of a second from
        // carrying it past the goal.
        gifts.SetPosition(Lerp(gifts.Position(), kBeforeHer, Clamp01(4 * Time::Delta())));
    });
}

}  // namespace content
