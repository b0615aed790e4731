/*
 * Sets up a round in which the player pays for a gift by tapping bills. BuildBuyItems creates the
 * Price component first, because the gift, the till and the wallet are all tied to it. From then
 * on Price is the shared state: a function run each frame compares the sum paid with the price,
 * picks the mood of both people from that and moves the gift once the sum is exact. Paid bills are
 * made from templates that read the same Price to find their place on the tray.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/list_round.h"
#include "content/scenes/puzzles/buy_items/sets.h"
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
using stall::kCounterTop;
namespace paint = art::paint;

constexpr Framing kView{.from = {0, 2.5f, -4.5f}, .towards = {0, 1.04f, 0}, .fieldOfView = 35};
constexpr art::Placement kWallet{.at = {0, kCounterTop + 0.13f, -1.66f}, .scale = 0.88f, .pitch = 55};
// How long a paid bill's paper takes to reach its full offset from the bill that carries it.
constexpr float kFlightSeconds = 0.6f;
constexpr Vec2 kBillSize{0.37f, 0.23f};
constexpr art::Paint kBillColors[] = {0x48c060, 0x3f9ff0, 0xb068f0};

// What varies between rounds. One row of the table below is picked for a whole scene, so its park,
// stall colours and people always appear together.
struct Outing {
    art::ParkOptions park;
    art::Paint awning;
    art::Paint wood;
    // Numbers of ready looks.
    int stallholder;
    int sweetheart;
};

constexpr Outing kOutings[] = {{{art::Mood::Day}, 0xff5c7a, 0xf0c088, 2, 1},
                               {{art::Mood::Sunset, 12}, 0x2f90f0, 0xffe8d8, 8, 3},
                               {{art::Mood::Night}, 0x30b878, 0xffd890, 7, 0}};

// The gifts are built facing +z, so the holder turns them by 180 degrees towards the viewer. It
// stands 0.07 above the show spot, the thickness of the stand. Moving the returned holder moves
// the gifts and the sparkle together.
Object& ShowGift(Scene& scene, Price& price) {
    Object& holder = art::Group(scene, "Gift", {.at = stall::kShowSpot + kUp * 0.07f, .facing = 180});
    price.items = stall::AddGifts(holder);
    fx::Playing(fx::Sparkle(holder, {.at = {0, 0.25f, 0}, .scale = 0.5f}));
    return holder;
}

// It reads from -z.
Object& AddBill(Object& parent, int kind, const art::Placement& placement) {
    // `kind` also indexes Money::kValues, so colours and values must stay in the same order.
    const art::Paint color = kBillColors[kind];
    Shape paper;
    paper.Box({kBillSize, 0.002f}, color.Lighter(0.75f), 0.001f);
    // Smaller than the pale sheet, which leaves a border of 0.0125, and thicker, so that it shows
    // on both faces.
    paper.Box({kBillSize - 0.025f, 0.003f}, color, 0.001f);
    paper.Ball({0.13f, 0.09f, 0.002f}, color.Lighter(0.35f));
    Shape corners;
    corners.Ball({0.018f, 0.018f, 0.003f}, color.Lighter(0.75f))
        .At(0.145f, 0.075f, 0)
        .Repeat(2, {0, -0.15f, 0});
    // The two dots on one side become four through the mirroring.
    paper.Add(corners).MirrorX();
    Object& bill = art::PlaceBackdrop(parent, "Paper", paper, placement);
    art::WorldLabel(bill, std::to_string(Money::kValues.at(kind)), {0, 0, -0.0035f}, {0.3f, 0.17f});
    return bill;
}

// The rules fly every bill to one spot and stand it on edge on the way. So its paper is drawn apart from it:
// fanned out along the tray as the price is paid off, and lifted clear of the counter while it tumbles.
Template PaidBill(const Price& price, const Object& tray, int kind) {
    // Runs when a bill is made from the template, so `price` and `tray` are held by reference and
    // must outlive it. The sum must already include the new bill, as its value is taken off again
    // to get the sum before it.
    return {"Bill", [&price, &tray, kind](Object& bill) {
                bill.Add<GoMoney>();
                const auto paid = static_cast<float>(price.ammoumtNum);
                const float before = paid - static_cast<float>(Money::kValues.at(kind));
                // The bill is placed at the middle of the stretch of the price that it pays. If a
                // 50 brings the sum to 150 of 400, that is 125 / 400 - 0.5 = -0.1875, so it lies
                // 0.13 left of the middle with a roll of 4.5. The clamp keeps an overpaying bill
                // on the tray.
                const float along = Clamp01((before + paid) / 2 / static_cast<float>(price.buyPrice)) - 0.5f;
                // Turned into world directions, since the paper's world position is set below. The
                // small step in z grows with the sum, so a later bill lies over the earlier ones.
                const Vec3 place = tray.Rotation() * Vec3{0.7f * along, 0, -0.00005f * paid};
                Object& paper = AddBill(bill, kind, {.scale = 0.9f, .roll = -24 * along});
                EachFrame(paper, [&, place, age = 0.0f]() mutable {
                    age += Time::Delta();
                    // The sine of the angle between bill and tray: 0 when they are parallel, 1
                    // when the bill stands on edge. The lift is then largest, 0.4 of a bill's
                    // width, and it vanishes as the bill settles.
                    const float tumble = glm::length(glm::cross(bill.Forward(), tray.Forward()));
                    const Vec3 offset = place + kUp * (tumble * kBillSize.x * 0.4f);
                    paper.SetPosition(bill.Position() + offset * Clamp01(age / kFlightSeconds));
                });
            }};
}

// Returns the three bills to tap.
std::vector<Money*> AddWallet(Scene& scene, Price& price) {
    // Templates and pockets are completed in a first loop, because each Money in the second one
    // receives the full set of both.
    Object& wallet = art::Group(scene, "Wallet", kWallet);
    Shape leather;
    leather.Box({1.24f, 0.34f, 0.04f}, 0x8a4628, 0.02f).At(0, -0.02f, 0.035f);
    leather.Box({1.24f, 0.09f, 0.05f}, 0xb0602f, 0.02f).At(0, -0.15f, 0);
    leather.Box({0.03f, 0.006f, 0.004f}, paint::kCream, 0.001f)
        .At(-0.575f, -0.15f, -0.026f)
        .Repeat(24, {0.05f, 0, 0});
    art::Place(wallet, "Leather", leather);

    Object& tray = art::Group(scene, "Paid", {.at = stall::kTraySpot + Vec3{0, 0.04f, -0.06f}, .pitch = 80});
    std::vector<Template> templates;
    MiniGames::ObjectList pockets;
    for (int kind = 0; kind < 3; ++kind) {
        templates.push_back(PaidBill(price, tray, kind));
        pockets.emplace_back(wallet.Create("Pocket", {0.395f * static_cast<float>(kind - 1), 0.015f, 0}));
    }
    std::vector<Money*> bills;
    for (int kind = 0; kind < 3; ++kind) {
        Object& bill = AddBill(*pockets[kind], kind, {});
        // Taller than the paper's 0.23, for an easier tap, but just narrower than the 0.395
        // between pockets, so neighbouring bills don't overlap.
        bill.Add<BoxCollider>(Vec3{0.39f, 0.4f, 0.04f});
        Money& money = *bills.emplace_back(&bill.Add<Money>());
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

// To either side of the gift, where the eye is while the thumb pays.
void AddTill(Object& hud, Price& price) {
    // At 162 from the middle and 204 wide, the two plates leave a gap of 120 for the gift.
    const auto plate = [&hud](float x, art::Tone tone) -> Text& {
        const Placement place{.at = {x, -112}, .size = {204, 58}};
        return art::Label(art::Panel(hud, place, tone, 20).GetObject(), "", Stretched(10, 6), 34);
    };
    price.price = plate(-162, art::Tone::Gold);
    price.ammoumt = plate(162, art::Tone::Dark);
}

// The cue names here and for the sweetheart must be spelled as MoodOf returns them.
Role& CastStallholder(Scene& scene, const art::Look& look) {
    const art::Person& man = art::Man(scene, {.at = {-0.48f, 0, 0.3f}, .facing = 168, .look = look});
    return Role::Of(man, {0, 0.24f, 0})
        .On("waiting", {clips::Talk()})
        .On("paying", {clips::WithFace(clips::Nod(), {.smile = 1}), "No change given!"})
        .On("exact", {clips::Clap()})
        .On("overpaid", {clips::Laugh(), "", fx::MoneyBurst(scene, {.at = stall::kTraySpot, .scale = 0.6f})});
}

// The move into the pose comes before the loop and is made once. After that she sways between the
// pose and its mirror image.
Clip HoldTheGift() {
    const clips::Hand grip{{0.16f, 1.08f, 0.28f}, {0, 0.3f, 1}, {-1, 0, 0}, 0.3f};
    const clips::Pose pose = clips::Pose().Hands(grip).Head(-2, 0, -10).Face(clips::kBlissful);
    return clips::Keys(clips::Pose()).To(0.35f, pose).Loop().To(0.6f, pose.Mirrored()).Repeat(0.6f);
}

Role& CastSweetheart(const art::Person& woman) {
    return Role::Of(woman, {0, 0.24f, 0})
        .On("waiting", {clips::WithFace(clips::ArmsCrossed(), {.angry = 0.8f})})
        .On("paying", {clips::Shy()})
        .On("exact", {HoldTheGift(), "", fx::Hearts(*woman.head)})
        .On("overpaid", {clips::Yell(), "", fx::Anger(*woman.head)});
}

// Nothing paid is tested first, so it never counts as "paying". With a price of 350, a sum of 300
// gives "paying", 350 "exact" and 400 "overpaid".
const char* MoodOf(const Price& price) {
    if (price.ammoumtNum == 0) return "waiting";
    if (price.ammoumtNum < price.buyPrice) return "paying";
    return price.ammoumtNum == price.buyPrice ? "exact" : "overpaid";
}

}  // namespace

void BuildBuyItems(Scene& scene) {
    const Outing& outing = ForThisRound(kOutings);
    art::Park(scene, outing.park);
    stall::AddStall(scene, outing.awning, outing.wood);
    AddCamera(scene, kView);
    auto& price = scene.Create("Level").Add<Price>();
    Object& gift = ShowGift(scene, price);

    Object& hud = art::Hud(scene);
    AddTill(hud, price);
    // The task and the verdict take turns over the heads.
    constexpr Placement kHeadline{.anchor = anchor::kTop, .at = {0, -142}};
    Object& task = art::TaskBanner(hud, "🎁", "Pay the exact price!", kHeadline).root;
    Object& fail = art::PopInBanner(hud, "Too much! 💸", art::Tone::Red, kHeadline).root;
    Object& perfect = art::PopInBanner(hud, "Forgiven! 😍", art::Tone::Green, kHeadline).root;
    // On the corner of the 50, which is never too much.
    TutorialOnce& hint = art::TutorialOnceHand(hud, {.at = {-104, -334}});
    for (Money* bill : AddWallet(scene, price)) {
        bill->tutorialOnce = hint;
        bill->fail = fail;
        bill->perfect = perfect;
    }

    Role& stallholder = CastStallholder(scene, looks::Man(outing.stallholder));
    const art::Person& woman = art::Woman(
        scene,
        {.at = {0.48f, 0, 0.3f}, .facing = 194, .look = looks::Woman(outing.sweetheart), .seated = true});
    Role& sweetheart = CastSweetheart(woman);
    EachFrame(price.GetObject(), [&, isHinting = false]() mutable {
        // The exchange returns the old value, so the hint is started on the first frame only, not
        // while the scene is being built.
        if (!std::exchange(isHinting, true)) hint.PlayTapLoop();
        task.SetActive(price.ammoumtNum == 0);
        stallholder.Cue(MoodOf(price));
        sweetheart.Cue(MoodOf(price));
        if (price.ammoumtNum != price.buyPrice) return;
        // Read anew each frame, because her hands move with the clip.
        const Vec3 inHerHands =
            (woman.leftHand->Position() + woman.rightHand->Position()) / 2.0f - kUp * 0.14f;
        // Covers a share of the remaining way, about a tenth at 60 frames a second, so the gift
        // slows down as it arrives. The clamp stops a frame longer than a sixth of a second from
        // overshooting.
        gift.SetPosition(Lerp(gift.Position(), inHerHands, Clamp01(6 * Time::Delta())));
    });
}

}  // namespace content
