/*
 * Builds the two wedding venues, a garden and a pier, along one shared aisle on the z axis.
 * GuestSeats is the one source of seat places: the pews are set by it here, and the scene seats
 * its guests by the same list. RowAt turns row numbers into depths, which keeps pews, posies,
 * lanterns and balloons in step. The functions that return a Shape just model a piece, and the Add
 * functions and venues decide where it goes.
 */
#include "content/scenes/pranks/hand_hold/sets.h"

namespace content::hand_hold {
namespace {

using art::Paint;
using art::Scatter;
using art::Shape;
namespace paint = art::paint;

constexpr int kRows = 6;
constexpr float kFirstRow = 4.2f;
constexpr float kRowPitch = 2.9f;
// Where the walk came from, and how far its floor goes on beyond its end.
constexpr float kBack = 7;
constexpr float kFront = -kAisleLength - 7;
constexpr Paint kRose = 0xff7fa8;

// Rows advance along the walk, towards negative z: row 0 is at 4.2, row 1 at 1.3 and row 5 at
// -10.3. Fractions give places between rows.
float RowAt(float row) {
    return kFirstRow - row * kRowPitch;
}

Shape Strip(float width, float height, Paint color) {
    // Centred midway between the two ends, so the strip runs exactly from kFront to kBack.
    return Shape().Flat({width, kBack - kFront}, color).At(0, height, (kBack + kFront) / 2);
}

// Its seat begins at the guest's place and runs away from the aisle, along +x.
Shape Pew(Paint wood, Paint cushion) {
    Shape pew;
    // The centre is half the cushion's thickness below kSeatHeight, which puts its top right at
    // that height. It spans x = -0.3 to 1.2, where the posts stand.
    pew.Box({1.5f, .08f, .46f}, cushion, 0).At(.45f, art::kSeatHeight - .04f, 0);
    pew.Box({1.5f, .14f, .05f}, wood, 0).At(.45f, .68f, .26f).Repeat(2, {0, .22f, 0});
    pew.Block({.07f, 1.02f, .08f}, wood, 0).At(-.3f, 0, .27f).Repeat(2, {1.5f, 0, 0});
    pew.Block({.07f, .44f, .08f}, wood, 0).At(-.3f, 0, -.18f).Repeat(2, {1.5f, 0, 0});
    return pew;
}

void AddPews(Object& venue, Paint wood, Paint cushion) {
    for (const art::Placement& seat : GuestSeats()) {
        const float side = seat.at.x > 0 ? 1.0f : -1.0f;
        // A side of -1 mirrors the pew, so that it runs away from the aisle on the left as well.
        // Wrapping it in a new Shape makes the scale apply to the whole pew. The seat's facing is
        // not passed on: the backrest at positive z already suits guests who look towards negative
        // z.
        art::Place(venue, "Pew", Shape().Add(Pew(wood, cushion)).Scaled({side, 1, 1}), {.at = seat.at});
    }
}

Shape Posy() {
    Shape posy;
    posy.Lathe({{.13f, 0}, {.05f, .1f}, {.045f, .4f}, {.15f, .58f}}, paint::kWhite).Sides(8);
    posy.Ball({.21f, .07f, .21f}, paint::kLeaf).Sides(6).At(0, .6f, 0);
    posy.Ball(.085f, kRose).Sides(6).At(.12f, .67f, 0).Around(4);
    posy.Ball(.1f, 0xfff0f4).Sides(6).At(0, .75f, 0);
    return posy;
}

void AddRunner(Object& venue) {
    constexpr Paint kVelvet = 0x6f78e0;
    // The gold strip is 0.2 wider than the runner, so 0.1 shows on either side. It lies 0.006
    // lower, and the petals 0.004 higher, because flat pieces at one height would flicker.
    art::PlaceBackdrop(venue, "Border", Strip(2.5f, -.006f, paint::kGold));
    art::PlaceBackdrop(venue, "Runner", Strip(2.3f, 0, kVelvet), {},
                       {PatternKind::Diamonds, kVelvet.Lighter(.1f), .4f});
    Shape petals;
    // Scatter gives the same value for the same number, so the petals fall alike in each build.
    // The offsets 400 and 900 keep tint, x and z on separate numbers; more than 400 petals would
    // make x reuse the numbers of the tint.
    for (int petal = 0; petal < 320; ++petal) {
        petals.Panel({.06f, .085f}, petal % 3 ? kRose.Lighter(.4f * Scatter(petal)) : paint::kWhite)
            .Turned(-90, petal * art::kGoldenAngle, 0)
            .At(Scatter(petal + 400) * 2.6f - 1.3f, .004f, Lerp(kFront, kBack, Scatter(petal + 900)));
    }
    art::PlaceBackdrop(venue, "Petals", petals);
}

Shape Chapel() {
    constexpr Paint kWall = 0xfff0e0, kRoof = 0xe8607a;
    Shape chapel;
    chapel.Extrusion({{-2.3f, 0}, {2.3f, 0}, {2.3f, 2.6f}, {0, 4.1f}, {-2.3f, 2.6f}}, .3f, kWall);
    // The gable climbs 1.5 over a half width of 2.3, a slope of about 33 degrees, which the roof
    // slab has to match.
    chapel.Box({3.2f, .2f, .9f}, kRoof, 0).Turned(0, 0, -33).At(1.3f, 3.35f, 0).MirrorX();
    chapel.Block({1.3f, 1.6f, .1f}, paint::kWood, 0).At(0, 0, .16f);
    // A disc as wide as the door, centred on its top edge, rounds it off. The windows get their
    // round heads the same way, at 1 + 0.9 = 1.9.
    chapel.Cylinder(.65f, .1f, paint::kWood).Turned(90, 0, 0).At(0, 1.6f, .105f);
    chapel.Block({.03f, 2.24f, .12f}, paint::kWood.Darker(.4f), 0).At(0, 0, .16f);
    chapel.Block({.5f, .9f, .1f}, 0x6fc8ff, 0).At(1.7f, 1, .16f).MirrorX().Glowing(.5f);
    chapel.Cylinder(.25f, .1f, 0xffc93c).Turned(90, 0, 0).At(1.7f, 1.9f, .105f).MirrorX().Glowing(.5f);
    chapel.Ring(.08f, .016f, paint::kGold).Turned(90, 0, 0).At(.14f, 1, .23f).MirrorX().Glossy();
    chapel.Heart(.5f, kRose).At(0, 1.62f, .24f).Glossy();
    chapel.Heart(.7f, 0xf5385a).At(0, 3.15f, .2f).Glossy();
    return chapel;
}

Shape Lantern() {
    Shape lantern;
    lantern.Block({.07f, .75f, .07f}, paint::kWhite, 0);
    lantern.Ball({.14f, .12f, .14f}, 0xffd878).Sides(10).At(0, .86f, 0).Glowing();
    return lantern;
}

Shape Sailboat(Paint sail) {
    Shape boat;
    boat.Extrusion({{-.7f, 0}, {.7f, 0}, {1, .3f}, {-.9f, .3f}}, .5f, paint::kWhite);
    boat.Extrusion({{0, .4f}, {.9f, .4f}, {0, 1.9f}}, .03f, sail);
    boat.Extrusion({{-.7f, .4f}, {-.07f, .4f}, {-.07f, 1.6f}}, .03f, paint::kCream);
    return boat;
}

// Marks the end of the walk on the floor.
void AddFinish(Object& venue, Paint color) {
    Shape rug;
    // The inner disc is thicker than the outer one, 0.01 against 0.006, so it shows on top and
    // leaves a cream rim 0.15 wide.
    rug.Cylinder(1.7f, .006f, paint::kCream, 0).Sides(32).Glossy(0);
    rug.Cylinder(1.55f, .01f, color, 0).Sides(32).Glossy(0);
    // The centre is 0.6 past the end of the walk, so the rug also reaches 1.1 back under it.
    art::PlaceBackdrop(venue, "Finish", rug, {.at = {0, 0, -kAisleLength - .6f}});
}

}  // namespace

std::vector<art::Placement> GuestSeats() {
    std::vector<art::Placement> seats;
    for (int row = 0; row < kRows; ++row) {
        seats.push_back({.at = {-1.55f, 0, RowAt(row)}, .facing = 180});
        // The right side sits 0.3 of a row further back, or 0.87, so the two sides are staggered.
        // Seats alternate left and right, and so do the guest numbers drawn from this list.
        seats.push_back({.at = {1.55f, 0, RowAt(row - .3f)}, .facing = 180});
    }
    return seats;
}

void GardenWedding(Object& parent) {
    Object& garden = art::Scenery(parent, "Garden");
    art::Light(garden, art::Mood::Day);
    art::Ground(garden);
    AddRunner(garden);
    AddFinish(garden, kRose);
    AddPews(garden, paint::kWhite, kRose);
    // One pair more than there are rows. The added 0.35 sets them between the pews: the first is
    // at z = 3.185.
    for (int row = 0; row <= kRows; ++row) {
        const Shape pair = Shape().Add(Posy()).At(1.35f, 0, 0).MirrorX();
        art::PlaceBackdrop(garden, "Posies", pair, {.at = {0, 0, RowAt(row + .35f)}});
    }
    art::FlowerArch(garden, {.at = {0, 0, kBack - 1}, .scale = 1.05f}).Get<MeshRenderer>().castShadows =
        false;
    // The door and windows are modelled on the positive z side, so the chapel is turned round to
    // show them to the aisle.
    art::PlaceBackdrop(garden, "Chapel", Chapel(), {.at = {0, 0, kBack}, .facing = 180});
    for (const float side : {-1.0f, 1.0f}) {
        art::Tree(garden, {.at = {side * 3.3f, 0, kBack - .5f}, .facing = side * 50}, art::kBlossom);
        art::Tree(garden, {.at = {side * 4.6f, 0, kBack + 5}, .scale = 1.3f});
        // The sign shifts the row as well: the left bunch is at row 0.4 and the right one at row
        // 2.4.
        art::Balloons(garden, {.at = {side * 2.5f, 0, RowAt(1.4f + side)}}, side > 0 ? 0 : 5);
    }
}

void SunsetPier(Object& parent) {
    constexpr Paint kDeck = 0xe4dcf0;
    Object& pier = art::Scenery(parent, "Pier");
    art::Light(pier, art::Mood::Sunset).toSun = {-.4f, .65f, -.65f};
    art::Sea(
        pier,
        {.shore = kBack - 7, .level = -.3f, .deeps = 0x30b4d8, .beach = false, .crests = 90, .glow = .4f});
    art::PlaceBackdrop(pier, "Deck", Strip(5.8f, 0, kDeck), {},
                       {PatternKind::Planks, kDeck.Darker(.3f), .3f});
    AddFinish(pier, 0x9a6cf0);
    AddPews(pier, 0x38b8b0, paint::kCream);

    // The boats float at -0.3, the level given to the sea above; move them together.
    art::PlaceBackdrop(pier, "Boat", Sailboat(0xff5c7a), {.at = {1.3f, -.3f, 15}});
    art::PlaceBackdrop(pier, "Boat", Sailboat(0xffc93c), {.at = {-2.2f, -.3f, 22}});
    art::PlaceBackdrop(pier, "Sun", Shape().Ball(7, 0xffe8a0).Glowing(), {.at = {-4, 1, 75}});
    art::Fence(pier, {.at = {0, 0, kBack - .1f}, .facing = 180}, 5.8f);
    art::Bunting(pier, {.at = {0, 2.3f, kBack - .7f}}, 4.2f);
    for (int row = 0; row <= kRows; ++row) {
        const Shape pair = Shape().Add(Lantern()).At(1.3f, 0, 0).MirrorX();
        art::Place(pier, "Lanterns", pair, {.at = {0, 0, RowAt(row + .35f)}});
    }
    for (int palm = 0; palm < 6; ++palm) {
        const float side = palm % 2 ? 1.0f : -1.0f;
        // Integer division makes three pairs out of six palms. They stand at z = 6.3, 0.5 and
        // -5.3, which is two pew rows apart.
        const int pair = palm / 2;
        art::Palm(pier, {.at = {side * 2.4f, 0, kBack - .7f - pair * 5.8f}, .facing = 90 + side * 90},
                  {.height = 2.5f, .girth = .15f, .fronds = art::Fronds::Feathered});
    }
}

}  // namespace content::hand_hold
