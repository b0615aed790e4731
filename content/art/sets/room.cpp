/*
 * Builds a room from flat, inward-facing pieces: a floor, then four walls that each get a papered
 * panel and a strip of panelling. The shell is made first, because its wall placements are what
 * put the walls themselves in position. Callers later use the same placements to hang things, with
 * a clearance that moves them off the wall into the room.
 */
#include "content/art/sets/room.h"

#include "content/art/sets/light.h"

namespace art {
namespace {

constexpr float kWallHeight = 9;
constexpr float kCorniceHeight = 3.6f;
constexpr float kDadoHeight = .82f;
// The floor runs on beyond the walls, for cameras that stand outside.
constexpr float kFloorMargin = 12;

// A strip of moulding with no back, so that it is as invisible from outside as its wall.
void AddMoulding(Shape& wall, float length, float y, Vec2 section) {
    // As v runs from 0 to 1 the strip climbs from half a section below y to half above it, bulging
    // out to section.x midway. The abs matters at v = 1, where rounding can leave the sine just
    // below zero and the root would be NaN.
    const auto profile = [&](float u, float v) {
        return Vec3((u - .5f) * length, y - std::cos(v * kHalfTurn) * section.y / 2,
                    std::sqrt(std::abs(std::sin(v * kHalfTurn))) * section.x);
    };
    wall.Loft(1, 4, profile, paint::kCream);
}

Shape Panelling(float length, Paint color) {
    // Rounds down, then stretches the pitch to fill the wall exactly: 7 m gives 15 panels of about
    // .467 m. A wall shorter than .46 m still gets one.
    const int panels = std::max(static_cast<int>(length / .46f), 1);
    const float pitch = length / panels;
    Shape panel;
    // The depths .01, .014 and .018 keep the layers apart, so that they don't flicker through one
    // another or the paper at 0.
    panel.Panel({pitch - .09f, .5f}, color.Darker(.16f)).At(0, .45f, .014f);
    panel.Panel({pitch - .12f, .47f}, color.Lighter(.06f)).FadingTo(color.Lighter(.12f)).At(0, .457f, .018f);
    Shape wall;
    wall.Panel({length, kDadoHeight}, color.Darker(.12f)).FadingTo(color).At(0, kDadoHeight / 2, .01f);
    wall.Add(panel).At((pitch - length) / 2, 0, 0).Repeat(panels, {pitch, 0, 0});
    AddMoulding(wall, length, kDadoHeight, {.05f, .07f});
    AddMoulding(wall, length, .06f, {.04f, .12f});
    AddMoulding(wall, length, kCorniceHeight, {.04f, .12f});
    return wall;
}

void AddWall(const RoomShell& room, float length, const Placement& placement) {
    const RoomColors& colors = room.options.colors;
    Shape paper;
    paper.Panel({length, kWallHeight}, colors.wall).At(0, kWallHeight / 2, 0).Glossy(0);
    const engine::Pattern pattern{room.options.wallpaper, colors.wall.Mixed(colors.dado, .24f), .15f};
    PlaceBackdrop(room.root, "Wall", paper, placement, pattern);
    PlaceBackdrop(room.root, "Panelling", Panelling(length, colors.dado), placement);
}

}  // namespace

Placement RoomShell::OnBackWall(float x, float y, float clearance) const {
    // Fronts face +z, so the half turn points them back into the room.
    return {.at = {x, y, options.back - clearance}, .facing = 180};
}

Placement RoomShell::OnLeftWall(float z, float y, float clearance) const {
    // With a width of 7 and a clearance of .1, x is -3.4.
    return {.at = {clearance - options.width / 2, y, z}, .facing = 90};
}

Placement RoomShell::OnRightWall(float z, float y, float clearance) const {
    return {.at = {options.width / 2 - clearance, y, z}, .facing = -90};
}

Placement RoomShell::OnFrontWall(float x, float y, float clearance) const {
    return {.at = {x, y, options.front + clearance}};
}

RoomShell Room(engine::Object& parent, const RoomOptions& options) {
    // The shell keeps its own copy of the options but only a reference to the root, so it must not
    // be used after that object is gone.
    const RoomShell room{Scenery(parent, "Room"), options};
    const float depth = options.back - options.front;
    const float middle = (options.back + options.front) / 2;
    Light(room.root, Mood::Indoors);

    Shape floor;
    floor.Flat(Vec2(options.width, depth) + 2 * kFloorMargin, options.colors.floor).At(0, 0, middle);
    const float tile = options.floor == engine::PatternKind::Planks ? .22f : .33f;
    PlaceBackdrop(room.root, "Floor", floor, {}, {options.floor, options.colors.floorPattern, tile});

    AddWall(room, options.width, room.OnBackWall(0));
    AddWall(room, options.width, room.OnFrontWall(0));
    // The side walls are centred on the middle, not on the origin: from -9 to 2 that is z = -3.5,
    // with a length of 11.
    AddWall(room, depth, room.OnLeftWall(middle));
    AddWall(room, depth, room.OnRightWall(middle));
    return room;
}

Placement Sized(Placement placement, float scale) {
    placement.scale = scale;
    return placement;
}

}  // namespace art
