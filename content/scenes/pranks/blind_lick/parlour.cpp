/*
 * Furnishes the ice-cream parlour: a room shell, then the sofa, counter, menu, tables and door
 * placed in it. Things on or against the back wall get their placement from the shell's
 * OnBackWall, so they follow the wall if its depth changes. The tables have fixed positions in
 * front of the sofa.
 */
#include "content/scenes/pranks/blind_lick/sets.h"

namespace content::blind_lick {
namespace {

using art::Paint;
using art::Shape;

constexpr art::RoomColors kColors{0x8fe0cc, 0x38a898, 0xfff0e8, 0xff9fbc, 0xff6f9c, 0x7f78e8};
constexpr Paint kFlavours[] = {0xff9ab8, 0x8a5238, 0xa8e890, 0xffe070, 0xb89cff};

void AddMenu(const art::RoomShell& room) {
    // Five pictures in steps of 0.52 run from x = -0.45 to 1.63, which keeps them clear of the
    // doorway at -1.45.
    float x = -0.45f;
    for (const char* treat : {"🍨", "🍦", "🍧", "🍓", "🧁"}) {
        art::Picture(room.root, treat, art::Sized(room.OnBackWall(x, 1.82f), 1.55f));
        x += 0.52f;
    }
}

void AddCounter(const art::RoomShell& room) {
    Object& counter = art::Counter(room.root, room.OnBackWall(0.75f, 0, 0.45f), 2.7f, kColors.drapes);
    Shape tubs;
    for (int tub = 0; tub < 8; ++tub) {
        // Eight tubs run from -1.15 to -1.15 + 0.33 * 7 = 1.16, nearly centred on a counter 2.7
        // wide.
        const float x = -1.15f + 0.33f * static_cast<float>(tub);
        tubs.Cone(0.1f, 0.135f, 0.11f, art::paint::kSteel).Sides(12).At(x, 0, 0).Glossy();
        // There are fewer flavours than tubs, so the index wraps: tub 5 has the flavour of tub 0.
        // Change the 5 together with the length of kFlavours.
        tubs.Ball({0.12f, 0.1f, 0.12f}, kFlavours[tub % 5]).Sides(12).At(x, 0.12f, 0);
        tubs.Ball(0.06f, kFlavours[tub % 5].Lighter()).Sides(8).At(x, 0.22f, 0);
    }
    art::PlaceBackdrop(counter, "Tubs", tubs, {.at = {0, art::kCounterHeight, 0}});
}

void AddSundaeTable(Object& parent, Vec3 at, Paint flavour) {
    Shape table;
    table.Cylinder(0.14f, 0.02f, art::paint::kGold).Glossy();
    table.Cylinder(0.02f, 0.3f, art::paint::kGold).Glossy();
    table.Cylinder(0.23f, 0.03f, art::paint::kWhite).At(0, 0.3f, 0);
    // The glass stands on the table top at 0.33, and the scoops, cream and cherry are stacked
    // upwards from it. All heights are before the scale of 0.8.
    table.Lathe({{0.05f, 0}, {0.012f, 0.02f}, {0.015f, 0.06f}, {0.09f, 0.13f}}, 0x8fd8ff).At(0, 0.33f, 0);
    table.Ball(0.048f, flavour).At(0.04f, 0.47f, 0).Around(3);
    table.Ball(0.045f, art::paint::kCream).At(0, 0.53f, 0);
    table.Ball(0.016f, 0xf02848).At(0, 0.585f, 0).Glossy();
    art::Place(parent, "SundaeTable", table, {.at = at, .scale = 0.8f});
}

Object& AddDoor(Scene& scene, const art::RoomShell& room) {
    const art::Placement place = room.OnBackWall(kDoorway.x);
    // The panel's centre is at half its height, so it stands on the floor. It shares the door's
    // placement and shows behind the leaf once that opens.
    const Shape daylight =
        Shape().Panel({1, 2.15f}, 0xd8f8c0).FadingTo(0x70c8ff).At(0, 1.075f, 0.02f).Glowing();
    art::PlaceBackdrop(room.root, "Daylight", daylight, place);
    art::Picture(room.root, "👋", art::Sized(room.OnBackWall(kDoorway.x, 2.55f), 1.4f));
    return art::Door(scene, place, 0xffc84a, /*onSolidWall=*/false).leaf;
}

}  // namespace

Object& Parlour(Scene& scene) {
    // The back wall is put at the doorway's depth, so the door that AddDoor hangs by kDoorway.x
    // ends up exactly at kDoorway.
    const art::RoomShell room = art::Room(scene, {.colors = kColors,
                                                  .floor = PatternKind::Checker,
                                                  .wallpaper = PatternKind::Dots,
                                                  .back = kDoorway.z});
    art::Sofa(room.root, {.facing = 180}, kColors.upholstery);
    art::Rug(room.root, {.at = {0, 0, -0.45f}}, 1.05f, 0x48c0c8);
    art::Awning(room.root, room.OnBackWall(0.85f, 2.78f),
                {.stripe = kColors.drapes, .stripes = 15, .width = 3.3f, .depth = 0.52f, .drop = 0.47f});
    AddMenu(room);
    AddCounter(room);
    art::Bunting(room.root, room.OnBackWall(0, 3.3f, 0.05f), 6);
    art::IceCream(room.root, art::Sized(room.OnBackWall(-2.4f, 0, 0.4f), 6));
    AddSundaeTable(room.root, {0.6f, 0, -1.45f}, kFlavours[0]);
    AddSundaeTable(room.root, {-0.6f, 0, -1.5f}, kFlavours[2]);
    return AddDoor(scene, room);
}

}  // namespace content::blind_lick
