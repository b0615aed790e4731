/*
 * Builds a boutique from one of three ready trips, with a shopper, her admirer, a price tag and a
 * card terminal, and lets the two people react to the typing. The level and the keypad hold the
 * state of play; Direct reads both on each frame, turns them into one mood, and cues both roles
 * with it. The mood's name is the only link between Direct and the casting functions, so a name
 * must be spelled alike in all three. BuildEnterNumber makes the people, the level and the keypad
 * first, because Direct holds on to them by reference.
 */
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/list_round.h"
#include "content/scenes/puzzles/role.h"
#include "game/minigames/puzzles/enternumber/level_controller.h"
#include "game/minigames/puzzles/enternumber/number_choose.h"

// A boutique: the player has tried a dress on, and her admirer watches her ring it up on his card.
namespace content {
namespace {

using namespace MiniGames::EnterNumber;
using art::Shape;
namespace paint = art::paint;

constexpr Framing kView{.from = {0, 2.2f, -5.9f}, .towards = {0, 0.76f, 0}, .fieldOfView = 36};
constexpr Vec3 kPodium{-0.2f, 0, 0};
constexpr float kPodiumHeight = 0.12f;
// How long the declined mood lasts once the keypad has stopped judging, unless typing starts
// sooner.
constexpr float kDeclinedSeconds = 1.5f;

// What changes from round to round: the room's look, the two people, and the line with which the
// shopper asks. The pleas are string literals, so the bare pointer stays valid.
struct ShoppingTrip {
    art::RoomColors colors;
    PatternKind floor;
    // Numbers of ready looks.
    int shopper;
    int admirer;
    const char* plea;
};

constexpr ShoppingTrip kTrips[] = {{art::scheme::kBerry, PatternKind::Checker, 0, 1, "Your treat, dear?"},
                                   {art::scheme::kSky, PatternKind::Planks, 2, 3, "It's SO me!"},
                                   {art::scheme::kPlum, PatternKind::Diamonds, 1, 2, "Just one more?"}};

void AddClothesRail(Object& parent, const art::Placement& placement, int firstColor) {
    Shape rail;
    // The rail and its posts meet at a height of 1.45. Only the right post is written out, and
    // MirrorX gives the left one.
    rail.Rod({-0.55f, 1.45f, 0}, {0.55f, 1.45f, 0}, 0.018f, paint::kGold).Glossy();
    rail.Rod({0.55f, 0, 0}, {0.55f, 1.45f, 0}, 0.018f, paint::kGold).Glossy().MirrorX();
    for (int index = 0; index < 5; ++index) {
        const art::Paint color = paint::Bright(firstColor + index);
        Shape dress;
        // Pairs of radius and height, from the hem at 0.5 up to the neck at 1.36. The wire above
        // it runs from 1.34 to 1.46, so it starts inside the neck and reaches just past the rail.
        dress.Lathe({{0.24f, 0.5f}, {0.17f, 0.8f}, {0.09f, 1.05f}, {0.14f, 1.25f}, {0.02f, 1.36f}}, color);
        dress.Ring(0.095f, 0.018f, paint::kWhite).At(0, 1.05f, 0);
        dress.Rod({0, 1.34f, 0}, {0, 1.46f, 0}, 0.008f, paint::kGold);
        // The dress is flattened first and then turned, so it gets thin from front to back and
        // hangs at a slant to the rail. The five stand at -0.4 to 0.4, inside the posts at 0.55.
        rail.Add(dress).Scaled({1, 1, 0.4f}).Turned(0, 50, 0).At(0.2f * static_cast<float>(index - 2), 0, 0);
    }
    art::Place(parent, "ClothesRail", rail, placement);
}

// With bulbs all round it.
void AddMirror(Object& parent, const art::Placement& placement) {
    Shape mirror;
    mirror.Block({0.96f, 2.1f, 0.08f}, paint::kGold, 0.04f).Glossy();
    // The frame's face is at 0.04, half its depth, so the glass at 0.045 lies just in front of it.
    mirror.Panel({0.74f, 1.88f}, 0x8fd0f4).FadingTo(0xe4f6ff).Glowing(0.6f).At(0, 1.05f, 0.045f);
    Shape bulbs;
    // Eight bulbs climb from 0.25 to 0.25 + 7 * 0.255 = 2.035, level with the row of three along
    // the top at 2.04. The column is a shape of its own so that MirrorX repeats all of it on the
    // other side.
    bulbs.Ball(0.035f, paint::kLampLight).Glowing().At(0.425f, 0.25f, 0.05f).Repeat(8, {0, 0.255f, 0});
    mirror.Add(bulbs).MirrorX();
    mirror.Ball(0.035f, paint::kLampLight).Glowing().At(-0.21f, 2.04f, 0.05f).Repeat(3, {0.21f, 0, 0});
    art::Place(parent, "Mirror", mirror, placement);
}

// High on the back wall, for a tall screen to find.
void AddShopSign(Object& parent, const art::Placement& placement, const art::RoomColors& colors) {
    Shape sign;
    sign.Box({1.7f, 0.42f, 0.08f}, paint::kGold, 0.04f).Glossy();
    // Stands 0.02 further forward than the gold box, which shows as a rim round it. The rim runs
    // from 0.16 to 0.21 above and below the middle, and the bulbs at 0.185 sit halfway across it.
    sign.Box({1.58f, 0.32f, 0.08f}, colors.dado, 0.04f).At(0, 0, 0.02f);
    for (const float edge : {-0.185f, 0.185f})
        sign.Ball(0.025f, paint::kLampLight)
            .Sides(6)
            .Glowing()
            .At(-0.78f, edge, 0.05f)
            .Repeat(8, {0.223f, 0, 0});
    Object& placed = art::Place(parent, "ShopSign", sign, placement);
    // The coloured face is at 0.04 + 0.02 = 0.06, so the name at 0.08 floats clear of it.
    art::WorldLabel(art::Group(placed, "Name", {.at = {0, 0, 0.08f}, .facing = 180}), "Boutique", {},
                    {1.2f, 0.28f});
    for (const float side : {-1.0f, 1.0f}) art::Decal(placed, "👗", 0.42f, {.at = {side * 1.08f, 0, 0.02f}});
}

void AddBoutique(Scene& scene, const ShoppingTrip& trip) {
    const art::RoomShell room = art::Room(scene, {.colors = trip.colors, .floor = trip.floor});
    Object& root = room.root;
    art::Rug(root, {.at = {0, 0, -0.2f}}, 1.25f, trip.colors.drapes);
    Shape podium;
    podium.Cylinder(0.5f, kPodiumHeight, paint::kCream, 0.03f);
    podium.Ring(0.5f, 0.02f, paint::kGold).At(0, kPodiumHeight / 2, 0).Glossy();
    art::Place(root, "Podium", podium, {.at = kPodium});

    // The mirror, the sign, the rails and the shelves all share a shift of -0.1, so they stay
    // centred on one another. Change it in all of them or in none.
    AddMirror(root, room.OnBackWall(-0.1f, 0, 0.05f));
    for (const float side : {-1.0f, 1.0f}) {
        AddClothesRail(root, room.OnBackWall(side * 1.25f - 0.1f, 0, 0.35f), side < 0 ? 0 : 3);
        art::Shelf(root, room.OnBackWall(side * 1.15f - 0.1f, 1.75f), {0.95f, 0.24f}, paint::kCream);
        for (int index = 0; index < 3; ++index) {
            // On the right the bags stand at 0.75, 1.05 and 1.35, about the middle of their shelf
            // at 1.15 - 0.1 = 1.05. The left side mirrors this about -0.1.
            const float x = side * (0.85f + 0.3f * static_cast<float>(index)) - 0.1f;
            art::Handbag(root, room.OnBackWall(x, 1.75f, 0.12f), paint::Bright(index + (side < 0 ? 1 : 4)));
        }
    }
    art::Bunting(root, room.OnBackWall(0, 2.62f, 0.05f), 3.4f);
    AddShopSign(root, room.OnBackWall(-0.1f, 2.9f, 0.06f), trip.colors);
    for (const float side : {-1.0f, 1.0f})
        art::PendantLamp(root, {.at = {side * 0.95f - 0.1f, 2.6f, 0.4f}}, 3, trip.colors.upholstery);
    art::Gift(root, {.at = {-0.85f, 0, -0.55f}, .facing = 20, .scale = 1.6f}, 0x9a6cf0);
    art::Gift(root, {.at = {0.9f, 0, -0.6f}, .facing = -25, .scale = 1.4f}, 0xff8fc8);
}

// Each outfit starts from the shopper's own look and takes the clothes of another. The first two
// are the same gown in different colours. The list becomes her wardrobe, and its outfits go to
// level.dress.
std::vector<art::Look> Dresses(const art::Look& shopper) {
    const art::Look gown = shopper.Wearing(looks::Woman(8));
    return {gown.Recolored(0xff8a28), gown.Recolored(0x18c090),
            shopper.Wearing(looks::Woman(0)).Recolored(0x20c8e0),
            shopper.Wearing(looks::Woman(5)).Recolored(0xf5385a)};
}

// Returns the label, still empty, for the keypad to hold as its price. The sway is on the string
// and the tag hangs below and to the left of it, so the tag swings about its holed end and not
// about its own middle.
Text& AddPriceTag(Object& wearer) {
    Object& pin = AddRect(AddPinnedCanvas(wearer, "PriceTag", {-0.12f, 1.1f, 0}), "String", {});
    art::Sway(pin, 3);
    Object& tag = AddRect(pin, "Tag", {.at = {-84, -42}, .size = {176, 84}});
    tag.SetLocalEulerAngles({0, 0, 20});
    art::Panel(tag, Stretched(), art::Tone::Gold, 18);
    AddPanel(tag, "Hole", {.anchor = anchor::kRight, .at = {-15, 3}, .size = {14, 14}},
             {.radius = 7, .top = art::palette::kInk});
    AddPanel(tag, "Thread", {.anchor = anchor::kRight, .at = {2, 3}, .size = {36, 4}}, {.radius = 2});
    return art::Label(tag, "", {.at = {-10, 3}, .size = {140, 70}}, 54);
}

NumberChoose& AddTerminal(Object& hud) {
    Object& holder = AddRect(hud, "Keypad", {.anchor = anchor::kBottom, .at = {0, 180}});
    // The keypad stays unseen until the holder grows. The content is scaled by the inverse, so it
    // has its designed size when the holder reaches kKeypadScale.
    holder.SetLocalScale(0);
    Object& content = AddRect(holder, "Content", {});
    content.SetLocalScale(1 / LevelController::kKeypadScale);
    art::Icon(content, "💳", {.at = {-190, 132}, .size = {96, 96}}, 14);
    Object& body = art::Panel(content, {.size = {490, 240}}, art::Tone::Purple, 34).GetObject();
    Object& screen = art::Panel(body, {.at = {0, 66}, .size = {440, 78}}, art::Tone::Dark, 18).GetObject();

    auto& keypad = holder.Add<NumberChoose>();
    keypad.red = art::palette::kRed;
    keypad.green = art::palette::kLime;
    art::Label(screen, "$", {.at = {-100, 3}, .size = {60, 70}}, 58, art::palette::kYellow);
    keypad.screenText = art::Label(screen, "", {.at = {30, 3}, .size = {180, 74}}, 64);
    keypad.screenText->format.align = TextAlign::Left;
    Object& prompt =
        art::Label(screen, "Type the price", {.at = {50, 3}, .size = {240, 60}}, 32, art::palette::kLilac)
            .GetObject();
    // The prompt shares the screen with the typed digits, so it shows only while there are none.
    EachFrame(screen, [&] { prompt.SetActive(keypad.screenText->text.empty()); });

    for (int index = 0; index < NumberChoose::kKeys; ++index) {
        // The 1.5 centres a row of four: the keys stand at -171, -57, 57 and 171. Another number
        // of keys needs another offset, and a body of another width.
        const Placement place{.at = {114 * (static_cast<float>(index) - 1.5f), -44}, .size = {100, 106}};
        Button& key = art::TextButton(body, "Key" + std::to_string(index), "", place, art::Tone::Blue);
        Text& label = *key.GetObject().FindInChildren<Text>();
        label.format.size = 66;
        keypad.textes.at(index) = label;
        // The click passes the key's label itself and not an index, and the keypad holds the same
        // label in textes. The caption starts empty here.
        key.onClick.Add(keypad, [&keypad, &label] { keypad.ButtonClick(label); });
    }
    return keypad;
}

// Each cue pairs a mood from Direct with a clip and, where given, a line to say and an effect.
Role& CastShopper(const art::Person& shopper, const char* plea) {
    return Role::Of(shopper, {0, 0.26f, 0})
        .On("asking", {clips::Flirt(), plea})
        .On("waiting", {clips::HandOnHip()})
        .On("typing", {clips::Lovestruck()})
        .On("declined", {clips::Tantrum(), "", fx::Anger(*shopper.head)})
        .On("paid", {clips::Cheer(), "", fx::Hearts(*shopper.head)});
}

Role& CastAdmirer(const art::Person& admirer) {
    // Made once and shared by two cues, so that asking and typing use the same effect.
    ParticleSystem& sweat = fx::Sweat(*admirer.head);
    return Role::Of(admirer)
        .On("asking", {clips::Disbelief(), "", sweat})
        .On("waiting", {clips::Disbelief(), "HOW much?!"})
        .On("typing", {clips::Scared(), "Not my card!", sweat})
        .On("declined", {clips::Laugh(), "Declined! Phew!"})
        .On("paid",
            {clips::Lasting(1, clips::FallBack()), "", fx::MoneyBurst(*admirer.root, {.at = {0, 0.5f, 0}})});
}

void Direct(const LevelController& level, const NumberChoose& keypad, Role& shopper, Role& admirer) {
    // The capture by reference outlives this call. It holds because all four parameters refer to
    // objects that live on elsewhere; a local value must be captured by copy, as declinedFor is.
    EachFrame(level.GetObject(), [&, declinedFor = 0.0f]() mutable {
        const bool isJudged = !keypad.checkas;
        // Held at 1.5 while the keypad judges and counted down afterwards. It may run below zero,
        // since only its being above zero matters.
        declinedFor = isJudged ? kDeclinedSeconds : declinedFor - Time::Delta();
        const auto mood = [&] {
            // The order decides: the start comes before all else, then a judgement, then typing,
            // and last the rest of a refusal. If judging ends with an empty screen, both stay in
            // the declined mood for up to 1.5 seconds; the first digit ends it at once.
            if (level.levelState() == LevelController::LevelStates::Start) return "asking";
            if (isJudged) return keypad.ShowsThePrice() ? "paid" : "declined";
            if (!keypad.screenText->text.empty()) return "typing";
            return declinedFor > 0 ? "declined" : "waiting";
        }();
        // Both get the same mood on every frame, whether or not it has changed.
        shopper.Cue(mood);
        admirer.Cue(mood);
    });
}

}  // namespace

void BuildEnterNumber(Scene& scene) {
    const ShoppingTrip& trip = ForThisRound(kTrips);
    AddBoutique(scene, trip);
    AddCamera(scene, kView);
    // Raised by the podium's height, so that her feet are on top of it.
    const art::Person& shopper = art::Woman(scene, {.at = kPodium + kUp * kPodiumHeight,
                                                    .facing = 170,
                                                    .wardrobe = Dresses(looks::Woman(trip.shopper))});
    const art::Person& admirer =
        art::Man(scene, {.at = {0.56f, 0, 0.1f}, .facing = 200, .look = looks::Man(trip.admirer)});

    Object& hud = art::Hud(scene);
    auto& level = scene.Create("Level").Add<LevelController>();
    level.dress = shopper.outfits;
    Object& hint = AddRect(hud, "Hint", {.anchor = anchor::kBottom, .at = {0, 250}});
    art::TappingHint(hint, {});
    // The hint and the keypad are centred 250 and 180 above the bottom of the screen, so the two
    // overlap once the keypad has grown.
    level.posButtos = {art::TaskBanner(hud, "💳", "Put it on his card!").root, hint};

    NumberChoose& keypad = AddTerminal(hud);
    keypad.price = AddPriceTag(*shopper.root);
    // The level gets the holder, whose scale starts at zero, and not the content inside it.
    level.pos = keypad.GetObject();
    Direct(level, keypad, CastShopper(shopper, trip.plea), CastAdmirer(admirer));
}

}  // namespace content
