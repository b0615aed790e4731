/*
 * Furnishes three rooms and a tabletop. For a room, Room builds the shell, its On...Wall functions
 * turn a spot on a wall into a placement, and the props go in under room.root, with
 * DressOtherWalls called last. Restaurant and LivingRoom also return seat placements, the same
 * ones that position their own chairs and sofa, so whoever is seated by them lines up with the
 * furniture. Tabletop has no shell and derives its measures from the size of the mat.
 */
#include "content/art/sets/interiors.h"

#include "content/art/props/decor.h"
#include "content/art/props/furniture.h"
#include "content/art/props/tableware.h"
#include "content/art/sets/light.h"

namespace art {
namespace {

using engine::Object;
using engine::PatternKind;

constexpr float kSillHeight = .95f;

void AddDrapedWindow(const RoomShell& room, const Placement& placement, View view) {
    // Window and curtains share one placement, so they can't drift apart when a caller moves them.
    ArchedWindow(room.root, placement, view);
    Curtains(room.root, placement, room.options.colors.drapes);
}

void AddGuestTable(const RoomShell& room, Vec3 at) {
    Object& corner = Group(room.root, "GuestTable", {.at = at});
    RoundTable(corner);
    VaseOfFlowers(corner, {.at = {0, kTableHeight, 0}});
    // The chairs face each other across the table: facing 0 looks along +z, and 180 looks back.
    Chair(corner, {.at = {0, 0, -.62f}}, room.options.colors.upholstery);
    Chair(corner, {.at = {0, 0, .62f}, .facing = 180}, room.options.colors.upholstery);
}

void LayTableForTwo(const RestaurantSet& set) {
    Object& root = set.room.root;
    RoundTable(root);
    // The far seat gets a chair as well, though only the two side seats have cake and wine.
    for (const Placement& seat : {set.leftSeat, set.rightSeat, set.farSeat})
        Chair(root, seat, set.room.options.colors.upholstery);
    for (const float side : {-1.0f, 1.0f}) {
        Cake(root, {.at = {side * .125f, kTableHeight, -.18f}});
        WineGlass(root, {.at = {side * .29f, kTableHeight, .21f}});
    }
    Candle(root, {.at = {0, kTableHeight, .06f}});
}

// Windows, pictures and a door, for cameras that turn away from the back wall.
void DressOtherWalls(const RoomShell& room, View view) {
    AddDrapedWindow(room, room.OnLeftWall(-.2f, kSillHeight), view);
    AddDrapedWindow(room, room.OnRightWall(-.2f, kSillHeight), view);
    Picture(room.root, "🌅", Sized(room.OnLeftWall(-2, 1.7f), 2));
    Picture(room.root, "🌻", Sized(room.OnRightWall(-2, 1.7f), 2));
    Door(room.root, room.OnRightWall(-3.6f), room.options.colors.upholstery);
    Door(room.root, room.OnFrontWall(0), room.options.colors.upholstery);
    // For the wall placements, the arguments are the position along the wall, the height and the
    // distance out into the room. Standing things need that last one to clear the wall.
    PottedPlant(room.root, Sized(room.OnLeftWall(-3.4f, 0, .5f), 1.4f));
}

}  // namespace

RestaurantSet Restaurant(Object& parent, const RestaurantOptions& options) {
    // The side seats turn 16 degrees past facing each other, towards -z, so a camera on that side
    // sees more of both faces.
    const RestaurantSet set{.room = Room(parent, {.colors = options.colors, .back = 1.9f}),
                            .leftSeat = {.at = {-.6f, 0, -.1f}, .facing = 106},
                            .rightSeat = {.at = {.6f, 0, -.1f}, .facing = -106},
                            .farSeat = {.at = {0, 0, .66f}, .facing = 180}};
    const RoomShell& room = set.room;
    Rug(room.root, {}, 1.04f, options.colors.drapes.Lighter(.08f));
    // Without the table its chairs go too, but the set still returns the three seats.
    if (options.withTable) LayTableForTwo(set);
    // The windows at -2.1, 0 and 2.1 leave piers between them, where the loop below hangs a lamp
    // above a picture at x = -1.02 and 1.02.
    for (const float x : {-2.1f, 0.0f, 2.1f})
        AddDrapedWindow(room, room.OnBackWall(x, kSillHeight), View::Dusk);
    for (const float side : {-1.0f, 1.0f}) {
        WallLamp(room.root, room.OnBackWall(side * 1.02f, 1.62f));
        Picture(room.root, side < 0 ? "🍰" : "🍷", room.OnBackWall(side * 1.02f, 1.24f));
        PottedPlant(room.root, room.OnBackWall(side, 0, .46f), side < 0 ? 0xff9a52 : paint::kCream);
        AddGuestTable(room, {side * 2.5f, 0, .45f});
    }
    Bunting(room.root, room.OnBackWall(0, 3.5f, .05f), 6);
    PottedPlant(room.root, {.at = {-.82f, 0, -1.05f}, .scale = .6f}, 0xff7a6a);
    WineCooler(room.root, {.at = {.8f, 0, -1.02f}, .scale = .8f});
    DressOtherWalls(room, View::Dusk);
    return set;
}

LivingRoomSet LivingRoom(Object& parent, const RoomColors& colors) {
    constexpr float kSofaZ = 1.6f;
    // Counts places from the middle of the sofa, which itself stands at seat(0). Moving kSofaZ
    // therefore moves the sofa and its three seats together.
    const auto seat = [](float place) {
        return Placement{.at = {place * kSeatSpacing, 0, kSofaZ}, .facing = 180};
    };
    const LivingRoomSet set{Room(parent, {.colors = colors, .floor = PatternKind::Planks, .back = 2.2f}),
                            {seat(-1), seat(0), seat(1)}};
    const RoomShell& room = set.room;
    Rug(room.root, {}, 1.25f, colors.drapes);
    Sofa(room.root, seat(0), colors.upholstery);

    Picture(room.root, "💐", Sized(room.OnBackWall(0, 1.75f), 2.1f));
    Picture(room.root, "🐱", Sized(room.OnBackWall(-.68f, 1.62f), 1.3f));
    Picture(room.root, "🌴", Sized(room.OnBackWall(.68f, 1.62f), 1.3f));
    WallClock(room.root, room.OnBackWall(0, 2.55f));
    Bunting(room.root, room.OnBackWall(0, 3.5f, .05f), 5);
    FloorLamp(room.root, room.OnBackWall(-1.35f, 0, .35f));
    PottedPlant(room.root, Sized(room.OnBackWall(1.42f, 0, .5f), 1.35f), paint::kCream);
    Bookcase(room.root, room.OnBackWall(-2.3f, 0, .05f));
    AddDrapedWindow(room, room.OnBackWall(2.4f, kSillHeight), View::Day);
    Sofa(room.root, {.at = {-2.5f, 0, 0}, .facing = 110}, colors.upholstery, 1);
    Dresser(room.root, room.OnRightWall(-2, 0, .3f), 1.3f);
    // Stands on the dresser, so it relies on the dresser's top being at kTableHeight.
    // DressOtherWalls hangs a picture at -2 on this wall, and the vase at -1.7 is off to one side
    // of it.
    VaseOfFlowers(room.root, room.OnRightWall(-1.7f, kTableHeight, .3f));
    DressOtherWalls(room, View::Day);
    return set;
}

RoomShell Bedroom(Object& parent, const RoomColors& colors) {
    const RoomShell room =
        Room(parent,
             {.colors = colors, .floor = PatternKind::Planks, .wallpaper = PatternKind::Dots, .back = 2.5f});
    Rug(room.root, {.at = {0, 0, -.3f}}, 1.3f, colors.upholstery);
    Bed(room.root, {.at = {0, 0, 1.3f}, .facing = 180}, colors.drapes);
    Picture(room.root, "💞", Sized(room.OnBackWall(0, 1.85f), 2.2f));
    Bunting(room.root, room.OnBackWall(0, 3, .05f), 3.2f);
    for (const float side : {-1.0f, 1.0f}) {
        // Dresser and lamp share their x and their distance from the wall, so change both lines
        // together. The windows at 2.4 leave the wall free above them.
        Dresser(room.root, room.OnBackWall(side * 1.2f, 0, .28f), .5f);
        TableLamp(room.root, room.OnBackWall(side * 1.2f, kTableHeight, .28f), colors.upholstery);
        AddDrapedWindow(room, room.OnBackWall(side * 2.4f, kSillHeight), View::Dusk);
    }
    DressOtherWalls(room, View::Dusk);
    return room;
}

Object& Tabletop(Object& parent, Vec2 size, Paint mat) {
    // Everything round the mat grows with it, so that any size looks alike once it is framed.
    const float scale = size.x * 1.1f;
    const float thickness = size.x * .01f;
    Object& root = Scenery(parent, "Tabletop");
    // The mat's diagonal as the radius lets shadows cover the whole mat and the props near it,
    // whatever its size.
    Light(root, Mood::Indoors).shadowRadius = glm::length(size);

    // size.y runs along z here: the panel is made upright and then turned to lie face up, one
    // thickness below y = 0.
    const Shape wood = Shape().Panel(size * 20.0f, 0xd89c64).Turned(-90, 0, 0).At(0, -thickness, 0);
    PlaceBackdrop(root, "Table", wood, {}, {PatternKind::Planks, Paint(0xbc804c), size.x * .2f});
    const auto slab = [&](float border, Paint color) {
        // Built ten times too thick and then flattened, since the corner radius of size.x * .05
        // needs a box at least twice as thick. This keeps the corners round from above while the
        // slab ends up exactly one thickness high.
        return Shape()
            .Box({size.x + border, size.x * .1f, size.y + border}, color, size.x * .05f)
            .Scaled({1, .1f, 1})
            .Glossy(0);
    };
    PlaceBackdrop(root, "Border", slab(size.x * .07f, paint::kCream), {.at = {0, -thickness, 0}});
    // Half a thickness down puts the mat's top at y = 0. For a mat 1 m wide the wood is at -.01,
    // the border's top at -.005 and the mat's at 0.
    PlaceBackdrop(root, "Mat", slab(0, mat), {.at = {0, -thickness / 2, 0}},
                  {PatternKind::Dots, mat.Lighter(.12f), size.x * .09f});

    const auto beyond = [&](float x, float z, float facing) {
        // The sign of z picks the far or near edge, and its size is the distance beyond that edge.
        // On a mat 1 by .6, z = .15 gives .3 + .15 * 1.1 = .465, so props stay off the mat
        // whatever its proportions.
        const float edge = std::copysign(size.y / 2, z);
        return Placement{.at = {x * size.x, -thickness, edge + z * scale}, .facing = facing, .scale = scale};
    };
    VaseOfFlowers(root, beyond(-.42f, .15f, 0));
    Mug(root, beyond(.14f, .13f, 30), 0xff5c7a);
    Cake(root, beyond(.42f, .16f, 0));
    Cake(root, beyond(-.34f, -.17f, 0), paint::kCream);
    Mug(root, beyond(.36f, -.14f, -20));
    return root;
}

}  // namespace art
