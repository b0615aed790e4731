/*
 * Builds the beach bar, the lounge and the props of the cup game out of simple shapes. Both sets
 * use AddTable, whose top lies at kTableTop, so what is placed at that height rests on the table
 * in either set. PartyCup makes the cup and its drink as separate objects, and DrinkUp later
 * lowers that drink; the two agree on the levels through the constants at the top.
 */
#include "content/scenes/puzzles/cup_mix/sets.h"

#include "engine/tween/object_tweens.h"

namespace content::cup_mix {
namespace {

using art::Paint;
using art::Shape;
namespace paint = art::paint;

constexpr float kCupHeight = 0.2f;
// Twice as thick as the dark disc in the cup. At kFullLevel the drink spans 0.199 to 0.203 and
// covers the disc at 0.199 to 0.201; at kEmptyLevel it spans 0.195 to 0.199 and lies beneath the
// disc's top.
constexpr float kDrinkDepth = 0.004f;
constexpr float kFullLevel = kCupHeight - 0.001f;
// Its top just under the top of the cup's inside.
constexpr float kEmptyLevel = kFullLevel - kDrinkDepth;

void AddTable(Object& set, Paint top, Paint skirt) {
    Shape table;
    // The box is placed by its middle, so half of its 0.07 comes off the height to bring the top
    // face to kTableTop.
    table.Box({1.84f, 0.07f, 0.88f}, top, 0.03f).At(0, kTableTop - 0.035f, -0.04f).Glossy(0.15f);
    table.Block({1.7f, kTableTop - 0.06f, 0.6f}, skirt.Darker(0.15f));
    for (int slat = 0; slat < 12; ++slat) {
        // With a radius of 0.07 and steps of 0.14 the slats just touch, from x -0.77 to 0.77, and
        // cover the front of the 1.7 wide block.
        table.Cylinder(0.07f, kTableTop - 0.06f, slat % 2 ? skirt : skirt.Lighter(0.35f))
            .Sides(10)
            .At(-0.77f + 0.14f * static_cast<float>(slat), 0, -0.29f);
    }
    art::Place(set, "Table", table, {.at = {0, 0, -0.1f}});
    // The front edge of the table top is at -0.04 - 0.44 - 0.1 = -0.58, so the bunting hangs just
    // before it, at the height of its underside.
    art::Bunting(set, {.at = {0, kTableTop - 0.07f, -0.6f}, .facing = 180, .scale = 0.6f}, 3);
}

void AddSea(Object& set) {
    art::Sea(set, {.shore = 5.2f, .level = 0.02f});
    art::Decal(set, "⛵", 1.3f, {.at = {-0.9f, 0.6f, 13}, .facing = 180});
}

void AddBackBar(const art::RoomShell& room) {
    art::Counter(room.root, room.OnBackWall(0, 0, 0.35f), 3.4f, 0x4a3890);
    for (int bottle = 0; bottle < 11; ++bottle) {
        // Eleven bottles run from -1.25 to 1.25, inside the ends of the 2.9 wide shelf at the same
        // height.
        const float x = -1.25f + 0.25f * static_cast<float>(bottle);
        art::Bottle(room.root, room.OnBackWall(x, 1.72f, 0.12f), paint::Bright(bottle));
    }
    art::Shelf(room.root, room.OnBackWall(0, 1.72f), {2.9f, 0.24f}, paint::kGold);
    art::Picture(room.root, "🍹", art::Sized(room.OnBackWall(0, 2.42f), 1.7f));
    for (const float side : {-1.0f, 1.0f}) art::WallLamp(room.root, room.OnBackWall(side * 0.7f, 2.3f));
}

}  // namespace

void BuildBeachBar(Object& parent) {
    Object& set = art::Scenery(parent, "Beach");
    Lighting& light = art::Light(set, art::Mood::Day);
    light.shadowRadius = 4;
    light.shadowCentre = Vec3(0, 0.7f, 0.8f);
    // The sand lies at 0.025 and the sea at 0.02, so the sand is on top where they overlap.
    art::Ground(set, 0xf8d890).SetLocalPosition({0, 0.025f, 0});
    AddSea(set);
    AddTable(set, 0x30b8b0, 0xe0a050);
    art::Palm(set, {.at = {-1.45f, 0, 2.6f}});
    art::Palm(set, {.at = {1.6f, 0, 3.2f}, .facing = 170, .scale = 1.05f});
    art::Parasol(set, {.at = {2.6f, 0, 2}});
    art::Bunting(set, {.at = {0, 2.35f, 2.8f}, .facing = 180}, 2.5f);
    art::Place(set, "SwimRing", Shape().Ring(0.22f, 0.09f, 0xff6fa5).Glossy(), {.at = {0.75f, 0.09f, -1.2f}});
    art::Decal(set, "🦀", 0.26f, {.at = {0.25f, 0.08f, -1.75f}, .facing = 180, .pitch = -55});
    art::Decal(set, "🐚", 0.2f, {.at = {-0.6f, 0.06f, -1.9f}, .facing = 180, .pitch = -55});
}

void BuildLounge(Object& parent) {
    const art::RoomShell room =
        art::Room(parent, {.colors = art::scheme::kPlum, .floor = PatternKind::Checker, .back = 2.4f});
    AddTable(room.root, 0x3f8fe0, 0xd8489c);
    AddBackBar(room);
    art::Rug(room.root, {.at = {0, 0, -0.4f}}, 1.5f, 0xffb84a);
    art::Bunting(room.root, room.OnBackWall(0, 3.2f, 0.05f), 5);
    art::Balloons(room.root, {.at = {-1.5f, 0, 1.4f}});
    art::Balloons(room.root, {.at = {1.4f, 0, 1.4f}}, 3);
    art::Gift(room.root, {.at = {0.75f, 0, -1.1f}, .facing = 25, .scale = 1.5f}, 0x3ccf9a);
}

PartyCupModel PartyCup(Object& parent, const art::Placement& placement) {
    constexpr Paint kCupRed = 0xf5385a;
    Shape cup;
    cup.Cone(0.05f, 0.078f, kCupHeight, kCupRed).Sides(20).Glossy(0.3f);
    cup.Ring(0.077f, 0.009f, paint::kWhite).Sides(20).At(0, kCupHeight, 0);
    cup.Ring(0.065f, 0.006f, paint::kWhite).Sides(20).At(0, 0.11f, 0);
    // The shadowed inside of an empty cup, which the drink covers.
    cup.Cylinder(0.072f, 0.002f, kCupRed.Darker(0.55f), 0).Sides(20).At(0, kFullLevel, 0);
    Object& model = art::Place(parent, "PartyCup", cup, placement);
    // A child of the cup, so it goes along with the cup, and its levels are in the cup's own
    // measures.
    Object& drink = art::Place(model, "Drink", Shape().Cylinder(0.072f, kDrinkDepth, 0xffb640).Sides(20),
                               {.at = {0, kFullLevel, 0}});
    return {model, drink};
}

void DrinkUp(Object& drink, float seconds) {
    // Moves in the cup's own space, so it holds while the cup is carried or scaled. Nothing here
    // raises or shows the drink again.
    TweenLocalMove(drink, {0, kEmptyLevel, 0}, seconds).Ease(Ease::InSine).OnComplete(drink, [&drink] {
        drink.SetActive(false);
    });
}

Object& Pill(Object& parent) {
    Shape pill;
    // The halves overlap: this one runs from -0.087 to 0.043, the white one from -0.02 to 0.09.
    // This one is slightly thicker, so it covers the white where they meet.
    pill.Box({0.13f, 0.076f, 0.076f}, 0x30e0a0, 0.037f).At(-0.022f, 0, 0).Glossy();
    pill.Box({0.11f, 0.072f, 0.072f}, paint::kWhite, 0.035f).At(0.035f, 0, 0).Glossy();
    return art::Place(parent, "Pill", Shape().Add(pill).Scaled(1.3f).Glowing(0.3f));
}

}  // namespace content::cup_mix
