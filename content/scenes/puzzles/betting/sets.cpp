/*
 * Builds six places out of simple shapes, one function per place, around an action at the origin
 * that is seen along +z. Most helpers in the unnamed namespace return a Shape in its own
 * coordinates, and the public functions then give it a position, often through the room's
 * OnBackWall. Nothing is kept between calls: what a function makes hangs below the parent it is
 * given. Matching left and right halves come from one loop over two signs, with red or pink at
 * negative x and blue at positive x, to agree with the two options of a bet.
 */
#include "content/scenes/puzzles/betting/sets.h"

namespace content::betting {

namespace {

using art::Paint;
using art::Shape;
namespace paint = art::paint;
namespace palette = art::palette;

// The sign of x for the left and the right half. Multiplying a position or an angle by it mirrors
// the piece, and `side < 0` picks what belongs to the left option.
constexpr float kSides[] = {-1, 1};

// Stands upright, centred on the origin.
Shape RingOfBulbs(float radius, int count) {
    // The bulb is copied around the y axis, which gives a ring lying flat. That ring is added
    // whole to a second shape, so that the turn stands up the finished ring and not a single bulb.
    Shape level;
    level.Ball(0.045f, paint::kLampLight).Sides(8).Glowing().At(radius, 0, 0).Around(count);
    return Shape().Add(level).Turned(90, 0, 0);
}

// A round sign, for a wall at z = 0.
Shape Roundel(float radius, Paint color, Paint rim) {
    // Cylinders and rings are made lying flat around y, so both parts need the same quarter turn
    // about x to face along z. The rim is then moved 0.06 out from the wall, close to the front of
    // the 0.08 thick disc.
    Shape sign;
    sign.Cylinder(radius, 0.08f, color).Turned(90, 0, 0);
    sign.Ring(radius, 0.06f, rim).Turned(90, 0, 0).At(0, 0, 0.06f).Glossy();
    return sign;
}

// Two posts stand at z = `back`, with ropes between them and along both sides. The side ropes
// spread by 0.9 on their way to z = -2.6, so a half width of 1.75 becomes 2.65 there, and the near
// end stays open to the view.
Shape Ropes(float halfWidth, float back) {
    Shape ropes;
    ropes.Cylinder(0.06f, 1.3f, paint::kSteel).At(halfWidth, 0, back).Glossy().MirrorX();
    for (const float side : kSides) {
        ropes.Block({0.2f, 0.95f, 0.2f}, side < 0 ? palette::kRed : palette::kBlue, 0.07f)
            .At(side * (halfWidth - 0.05f), 0.3f, back - 0.05f);
    }
    // The ropes hang at 0.42, 0.76 and 1.10. That keeps them below the 1.3 high posts and within
    // the corner pads, which reach from 0.3 to 1.25, so a change to one of these needs a look at
    // the others.
    float height = 0.42f;
    for (const Paint color : {palette::kBlue, palette::kWhite, palette::kRed}) {
        ropes.Rod({-halfWidth, height, back}, {halfWidth, height, back}, 0.028f, color);
        ropes.Rod({halfWidth, height, back}, {halfWidth + 0.9f, height, -2.6f}, 0.028f, color).MirrorX();
        height += 0.34f;
    }
    return ropes;
}

// The stand goes below `scenery`, but the people go below `parent`. Their feet are at 0.25, the
// height of the stand's block.
void AddCrowd(Object& parent, Object& scenery) {
    constexpr int kFans = 6;
    art::PlaceBackdrop(scenery, "Stand", Shape().Block({9, 0.25f, 1.4f}, 0x4a3490).At(0, 0, 3.5f));
    for (int fan = 0; fan < kFans; ++fan) {
        // Counts from the middle of the row: six fans get -2.5 to 2.5, hence x from -1.85 to 1.85
        // and a facing from 165 to 195 degrees. The 2.0f matters, as a whole-number division would
        // shift the row by half a place.
        const auto place = static_cast<float>(fan) - (kFans - 1) / 2.0f;
        const art::Person& person =
            art::Someone(parent, {.at = {place * 0.74f, 0.25f, 3.3f},
                                  .facing = 180 + place * 6,
                                  .scale = 0.88f,
                                  .look = fan % 2 == 0 ? looks::Woman(fan + 2) : looks::Man(fan + 1),
                                  .detail = art::Detail::Low});
        // Fans 1 and 4 clap and the others cheer. Speeds run from 0.725 to 1.075, so neighbours
        // with the same clip soon fall out of step.
        person.animator->Start("Cheer", fan % 3 == 1 ? clips::Clap() : clips::Cheer())
            .AtSpeed(0.9f + place * 0.07f);
    }
}

// Chequered, in the xy plane and centred on the origin.
Shape Chequers(int columns, int rows, float size) {
    // Walks the squares row by row: the remainder gives the column and the quotient the row. Dark
    // squares are those where the two add up to an even number, so the first corner is dark.
    Shape squares;
    for (int square = 0; square < columns * rows; ++square) {
        const Vec2 cell(square % columns, square / columns);
        const bool isDark = (square % columns + square / columns) % 2 == 0;
        // Taking away half of the last column and row centres the board. With 12 by 3 squares that
        // is (5.5, 1), so the first square lands at -5.5 and -1 sizes.
        squares.Panel(Vec2(size), isDark ? palette::kInk : palette::kWhite)
            .At(Vec3((cell - Vec2(columns - 1, rows - 1) / 2.0f) * size, 0));
    }
    return squares;
}

// A tripod, a pole and a lit ring. The ring's centre at 1.68 less its radius of 0.22 puts its
// lowest point at 1.46, where its thickness meets the pole's top at 1.45.
Shape RingLight() {
    Shape lamp;
    lamp.Rod({0.25f, 0, 0}, {0, 0.45f, 0}, 0.015f, paint::kIron).Around(3);
    lamp.Rod({0, 0.4f, 0}, {0, 1.45f, 0}, 0.018f, paint::kIron);
    lamp.Ring(0.22f, 0.04f, paint::kWhite).Turned(90, 0, 0).At(0, 1.68f, 0).Glowing();
    return lamp;
}

// The parts are stacked by height: the gold top starts at 0.8, slightly inside the 0.82 high body,
// and ends at 0.86, where the button's base begins. The red ball is centred on that base's upper
// face at 0.89, so half of it shows.
Shape QuizDesk(Paint color) {
    Shape desk;
    desk.Block({0.74f, 0.82f, 0.36f}, color, 0.05f).FadingTo(color.Lighter(0.3f));
    desk.Block({0.82f, 0.06f, 0.44f}, paint::kGold, 0.025f).At(0, 0.8f, 0).Glossy();
    desk.Block({0.8f, 0.07f, 0.42f}, paint::kGold, 0.025f).Glossy();
    desk.Cylinder(0.1f, 0.03f, paint::kSteel).At(0, 0.86f, 0);
    desk.Ball({0.08f, 0.06f, 0.08f}, palette::kRed).At(0, 0.89f, 0).Glossy();
    return desk;
}

// The wheel is built flat, because Around copies about y, and is turned upright only when it joins
// the door. Its six spokes are 0.42 long and so stick out past the 0.3 ring as handles.
Shape VaultDoor() {
    Shape wheel;
    wheel.Ring(0.3f, 0.035f, paint::kGold).Glossy();
    wheel.Rod({0, 0, 0}, {0.42f, 0, 0}, 0.028f, paint::kGold).Glossy().Around(6);
    wheel.Ball(0.09f, paint::kGold).Glossy();
    // These bolts belong to the door's face, not to the wheel. Their y of -0.1 becomes depth in
    // the turn, which leaves them 0.1 from the wall while the wheel is at 0.2. Their circle of
    // 0.86 lies between the steel plate and the rim.
    wheel.Ball(0.05f, paint::kIron).Sides(8).At(0.86f, -0.1f, 0).Around(16);
    Shape door = Roundel(1.02f, 0x9cb0d8, paint::kGold);
    door.Cylinder(0.72f, 0.14f, paint::kSteel, 0.03f).Turned(90, 0, 0).Glossy();
    door.Add(wheel).Turned(90, 0, 0).At(0, 0, 0.2f);
    return door;
}

// Each row has one bar fewer than the row below and starts half a step of 0.17 further in, so the
// pile stays centred on x = 0. With five rows, the lowest has five bars from -0.34 to 0.34 and the
// highest has one at 0, which makes 15.
Shape GoldBars(int rows) {
    Shape pile;
    for (int row = 0; row < rows; ++row) {
        pile.Block({0.15f, 0.1f, 0.34f}, paint::kGold, 0.02f)
            .Glossy()
            .At(static_cast<float>(row - rows + 1) * 0.085f, static_cast<float>(row) * 0.1f, 0)
            .Repeat(rows - row, {0.17f, 0, 0});
    }
    return pile;
}

}  // namespace

void BoxingRing(Object& parent) {
    const art::RoomShell hall = art::Room(
        parent, {.colors = {0x5238a8, 0x382478, 0x7fd0e8, 0x78c6e2, 0, 0}, .width = 11, .back = 4.4f});
    art::Rug(hall.root, {}, 1.15f, palette::kYellow);
    // Raised by 0.004 so that the smaller rug doesn't share a plane with the one under it.
    art::Rug(hall.root, {.at = {0, 0.004f, 0}}, 0.8f, palette::kCoral);
    art::Place(hall.root, "Ropes", Ropes(1.75f, 2));
    art::PlaceBackdrop(hall.root, "Sign", Roundel(0.5f, palette::kRed, paint::kGold),
                       hall.OnBackWall(0, 2.35f));
    // Further from the wall than the sign's 0.08 thick disc, which would otherwise hide it.
    art::Decal(hall.root, "🏆", 0.7f, hall.OnBackWall(0, 2.35f, 0.1f));
    art::Bunting(hall.root, hall.OnBackWall(0, 3.7f, 0.1f), 7);
    for (const float x : {-2.2f, -1.2f, 1.2f, 2.2f}) art::WallLamp(hall.root, hall.OnBackWall(x, 2.4f));
    for (const float side : kSides) {
        art::Stool(hall.root, {.at = {side * 0.66f, 0, -1.6f}, .scale = 0.7f},
                   side < 0 ? palette::kRed : palette::kBlue);
        art::Bottle(hall.root, {.at = {side * 0.42f, 0, -1.75f}, .scale = 0.8f}, palette::kWhite);
    }
    AddCrowd(parent, hall.root);
}

// The runners' way leads from `startZ` towards smaller z, through the gate, and on over the
// run-out.
void SaleStreet(Object& parent, float startZ) {
    constexpr float kHalfWidth = 1.1f;
    constexpr float kRunOut = 4;
    Object& street = art::Street(parent, {.withRoad = false});
    // The track covers z from -4 to startZ + 1. With a startZ of 6 it is 11 long and centred on
    // 1.5, so it reaches from -4 to 7.
    const float length = startZ + 1 + kRunOut;
    Shape track;
    track.Block({2 * kHalfWidth, 0.008f, length}, 0xf0705c, 0.002f).At(0, 0, length / 2 - kRunOut);
    track.Block({0.05f, 0.012f, length}, paint::kWhite, 0.002f)
        .At(-kHalfWidth, 0, length / 2 - kRunOut)
        .Repeat(3, {kHalfWidth, 0, 0});
    track.Block({2 * kHalfWidth, 0.012f, 0.1f}, paint::kWhite, 0.002f).At(0, 0, startZ - 0.45f);
    // Twelve squares of a sixth of the half width span the track exactly. The layers rise from
    // 0.008 for the track to 0.012 for the lines and 0.016 here, so that none flickers through
    // another.
    track.Add(Chequers(12, 3, kHalfWidth / 6)).Turned(-90, 0, 0).At(0, 0.016f, 0.2f);
    art::PlaceBackdrop(street, "Track", track);

    Shape gate;
    gate.Cylinder(0.05f, 2.75f, paint::kGold).At(kHalfWidth + 0.05f, 0, 0).MirrorX();
    art::PlaceBackdrop(street, "Gate", gate, {.at = {0, 0, 0.6f}});
    art::Bunting(street, {.at = {0, 2.72f, 0.6f}}, 2 * kHalfWidth);
    art::WorldLabel(art::Group(parent, "Paint", {.at = {0, 0.03f, -0.85f}, .pitch = 90}), "👠 SALE 👜",
                    {0, 0, 0}, {2, 0.7f});
    for (const float side : kSides) {
        art::Gift(street, {.at = {side * 1.05f, 0, -0.3f}, .facing = side * 20, .scale = 1.6f});
        for (const float z : {1.4f, startZ / 2 + 1, startZ + 2})
            art::Balloons(street, {.at = {side * 1.4f, 0, z}}, side < 0 ? 0 : 2);
    }
}

// The neon sign is one shape made of disc, bulbs and heart, so its parts keep their places when it
// is hung on the wall. The bulbs' circle of 0.6 stays inside the 0.72 disc, and the heart is
// flattened to 0.4 of its depth.
void SelfieStudio(Object& parent) {
    const art::RoomShell room = art::Room(parent, {.colors = {0x9c3898, 0x64246c, 0xfbe8d8, 0xe8b8c8, 0, 0},
                                                   .floor = PatternKind::Checker,
                                                   .wallpaper = PatternKind::Dots});
    art::Rug(room.root, {}, 1.2f, 0x8f64d4);
    Shape sign = Roundel(0.72f, 0x4a2a88, paint::kGold);
    sign.Add(RingOfBulbs(0.6f, 16)).At(0, 0, 0.1f);
    sign.Heart(0.62f, 0xff5c9a).Scaled({1, 1, 0.4f}).At(0, 0, 0.1f).Glowing(0.7f);
    art::PlaceBackdrop(room.root, "NeonHeart", sign, room.OnBackWall(0, 1.7f, 0.06f));
    art::Sofa(room.root, room.OnBackWall(0, 0, 0.55f), 0xffc84a, 2);
    art::Bunting(room.root, room.OnBackWall(0, 3.3f, 0.05f), 4);
    for (const float side : kSides) {
        art::Place(room.root, "RingLight", RingLight(), {.at = {side * 1.2f, 0, 1.2f}, .facing = side * 25});
        art::Picture(room.root, side < 0 ? "💄" : "📸",
                     art::Sized(room.OnBackWall(side * 1.15f, 2.3f), 1.5f));
        art::Gift(room.root, {.at = {side * 0.92f, 0, -0.9f}, .facing = side * 30, .scale = 1.5f},
                  side < 0 ? palette::kPink : palette::kSky);
    }
}

void QuizShow(Object& parent, float deskX) {
    const art::RoomShell room = art::Room(
        parent, {.colors = {0x3458c8, 0x243488, 0x6a50c0, 0x7c62d4, 0, 0}, .floor = PatternKind::Checker});
    art::Rug(room.root, {}, 1.4f, palette::kTeal);
    Shape sign = Roundel(0.66f, palette::kYellow, palette::kOrange);
    // Wider than the sign's radius of 0.66, so these bulbs form a halo around it.
    sign.Add(RingOfBulbs(0.82f, 20)).At(0, 0, 0.05f);
    art::PlaceBackdrop(room.root, "Sign", sign, room.OnBackWall(0, 1.9f));
    art::Decal(room.root, "🧠", 0.9f, room.OnBackWall(0, 1.9f, 0.1f));
    for (const float side : kSides) {
        Shape pillar;
        pillar.Block({0.26f, 5, 0.2f}, palette::kPurple, 0.04f).FadingTo(palette::kPink);
        // Fifteen bulbs from 0.3 to 4.5 fit on the pillar's height of 5. Their centres are just in
        // front of its face at 0.1.
        pillar.Ball(0.055f, paint::kLampLight).Sides(8).Glowing().At(0, 0.3f, 0.11f).Repeat(15, {0, 0.3f, 0});
        art::PlaceBackdrop(room.root, "Pillar", pillar, room.OnBackWall(side * 1.28f, 0, 0.15f));
        art::Decal(room.root, side < 0 ? "❓" : "💡", 0.45f, room.OnBackWall(side * 0.9f, 2.6f, 0.05f));
        art::Place(room.root, "Desk", QuizDesk(side < 0 ? palette::kPink : palette::kBlue),
                   {.at = {side * deskX, 0, -0.5f}});
    }
}

void BankVault(Object& parent) {
    const art::RoomShell room = art::Room(
        parent, {.colors = {0x2f9c88, 0x1c6468, 0xf4ecdc, 0xc8b8a0, 0, 0}, .wallpaper = PatternKind::Bricks});
    art::PlaceBackdrop(room.root, "Carpet", Shape().Block({2, 0.01f, 7}, 0xb83058, 0.004f).At(0, 0, -1.5f));
    // The door's radius of 1.02 leaves its lower edge about 0.28 above the floor.
    art::PlaceBackdrop(room.root, "VaultDoor", VaultDoor(), room.OnBackWall(0, 1.3f, 0.06f));
    for (const float side : kSides) {
        art::WallLamp(room.root, room.OnBackWall(side * 1.2f, 2.1f));
        art::Place(room.root, "Gold", GoldBars(5), {.at = {side * 1.25f, 0, 1.2f}, .facing = side * 20});
        art::Place(room.root, "Gold", GoldBars(2), {.at = {side * 0.8f, 0, -1.4f}, .facing = side * -30});
    }
}

// The arch has the options' colours too: its right half is blue and its left half pink.
void BabyShower(Object& parent) {
    const art::RoomShell room = art::Room(
        parent, {.colors = art::scheme::kMint, .floor = PatternKind::Planks, .wallpaper = PatternKind::Dots});
    art::Rug(room.root, {}, 1.3f, 0xffd868);
    Shape arch;
    constexpr int kBalloons = 22;
    for (int balloon = 0; balloon < kBalloons; ++balloon) {
        // Dividing by one less than the count puts the first balloon at 0 degrees and the last at
        // exactly 180, so both ends of the arch reach the same height of 0.2.
        const float angle = glm::radians(180.0f * static_cast<float>(balloon) / (kBalloons - 1));
        const Paint color = balloon < kBalloons / 2 ? palette::kSky : palette::kPink;
        // Even balloons are large and on the outer curve. Odd ones are smaller, paler, further in
        // and 0.1 nearer to the viewer, so they fill the gaps in front.
        const bool isOuter = balloon % 2 == 0;
        arch.Ball(isOuter ? 0.2f : 0.16f, isOuter ? color : color.Lighter(0.55f))
            .Glossy()
            .At(std::cos(angle) * (isOuter ? 1.25f : 1.1f), 0.2f + std::sin(angle) * 2.25f,
                isOuter ? 0 : -0.1f);
    }
    art::Place(room.root, "BalloonArch", arch, {.at = {0, 0, 1.5f}});
    art::Bunting(room.root, room.OnBackWall(0, 3.3f, 0.05f), 4);
    art::Picture(room.root, "🍼", art::Sized(room.OnBackWall(0, 1.85f), 1.5f));
    art::Gift(room.root, {.at = {-0.2f, 0, -0.5f}, .facing = 20, .scale = 1.7f}, palette::kPink);
    art::Gift(room.root, {.at = {0.2f, 0, -0.55f}, .facing = -15, .scale = 1.4f}, palette::kSky);
}

}  // namespace content::betting
