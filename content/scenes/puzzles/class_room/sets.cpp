/*
 * Builds the two sets, the classroom with its desks and the exit with its corridor, out of simple
 * shapes and stock props. Each set gets a room shell from LitRoom, which turns the light along
 * with the parent, and then places its props relative to the seats, the back wall or the exit
 * wall. The seats and kDoorstep are shared with the code that places the actors, so moving them
 * moves the furniture too.
 */
#include "content/scenes/puzzles/class_room/sets.h"

namespace content::class_room {
namespace {

using art::kTableHeight;
using art::Shape;
namespace paint = art::paint;

constexpr art::RoomColors kColors = art::scheme::kSky;
// How far the desk stands in front of its chair, towards -z.
constexpr float kDeskAhead = 0.5f;
constexpr float kExitWallZ = 1.3f;

art::RoomShell LitRoom(Object& parent, const art::RoomColors& colors, float back) {
    const art::RoomShell room =
        art::Room(parent, {.colors = colors, .floor = PatternKind::Planks, .back = back});
    // The search includes inactive objects because a set may be built under a part that is
    // switched off.
    Lighting& light = *room.root.FindInChildren<Lighting>(/*includeInactive=*/true);
    // Turns the sun's direction with the parent, so the light falls the same way for the camera in
    // a room turned by 90 degrees. This is worked out once, so the parent must have its final
    // rotation before the set is built.
    light.toSun = parent.Rotation() * light.toSun;
    return room;
}

// The origin is under the chair. `glassSide` is -1 or 1.
void AddDesk(Object& room, Vec3 at, float glassSide, int colour) {
    Object& place = art::Group(room, "Workplace", {.at = at});
    art::Chair(place, {.facing = 180}, paint::Bright(colour));
    Shape desk;
    // The box is placed by its centre, so lowering it by half its thickness of 0.05 puts its upper
    // face exactly at kTableHeight, where the glass, the cake and the note lie.
    desk.Box({0.8f, 0.05f, 0.56f}, 0xc8783c, 0.02f).At(0, kTableHeight - 0.025f, 0).Glossy(0.2f);
    desk.Block({0.05f, 0.71f, 0.48f}, 0x6a48b8, 0.02f).At(0.35f, 0, 0).MirrorX();
    desk.Box({0.68f, 0.26f, 0.03f}, 0x9a78e0).At(0, 0.57f, -0.22f);
    art::Place(place, "Desk", desk, {.at = {0, 0, -kDeskAhead}});
    art::WineGlass(place, {.at = {glassSide * 0.3f, kTableHeight, -0.66f}});
    art::Cake(place, {.at = {glassSide * 0.14f, kTableHeight, -0.68f}, .scale = 0.75f}, 0xffd24a);
}

void AddBoard(Object& parent, const art::RoomShell& room) {
    Shape board;
    board.Box({1.86f, 0.92f, 0.05f}, paint::kWood, 0.02f);
    // The panel is 0.07 thick and the frame 0.05 around the same centre, so the panel stands out
    // by 0.01 and isn't buried. The frame shows as a border of 0.06 on each side.
    board.Box({1.74f, 0.8f, 0.07f}, 0x26705c, 0.005f);
    board.Box({1.7f, 0.03f, 0.2f}, paint::kPaleWood).At(0, -0.45f, 0);
    const art::Placement place = room.OnBackWall(-0.2f, 1.74f, 0.03f);
    Object& hung = art::Place(room.root, "Board", board, place);
    // The panel's face is 0.035 from the centre, so a decal at 0.04 sits just in front of it.
    art::Decal(hung, "🍷", 0.3f, {.at = {0.68f, -0.1f, 0.04f}});
    art::Decal(hung, "🍇", 0.28f, {.at = {-0.68f, -0.1f, 0.04f}});
    art::WorldLabel(parent, "Adult Evening Class", place.at + Vec3(0, 0.2f, -0.05f), {1.6f, 0.22f});
    art::WorldLabel(parent, "Wine Tasting", place.at + Vec3(0, -0.05f, -0.05f), {1.05f, 0.22f}).label.color =
        art::palette::kYellow;
}

void AddClass(Object& parent) {
    const auto seat = [&](float x, const art::Look& look, const Clip& clip) {
        // Seats are measured from the girlfriend's. The offsets of 0.95 must agree with the
        // spacing of the back desks in BuildDesks, or the pupils would sit beside their chairs.
        const Vec3 at = kGirlfriendSeat.at + Vec3(x, 0, 0);
        art::Someone(parent,
                     {.at = at, .facing = 180, .look = look, .seated = true, .detail = art::Detail::Low})
            .animator->Start("Listen", clip);
    };
    seat(-0.95f, looks::Man(8).Recolored(0x38b8b0), clips::Seated(clips::Think()));
    seat(0.95f, looks::Woman(6).WithHair(art::Hair::Bun, 0xc9c8d8), clips::Write());

    art::Person& teacher = art::Man(
        parent, {.at = {1.05f, 0, 2.75f}, .facing = 195, .look = looks::Man(2), .detail = art::Detail::Low});
    teacher.animator->Start("Teach", clips::Hold());
    art::Hold(teacher, Side::Right, art::Bottle(parent), 0.1f);
}

// A wall across the room with a doorway in its middle, so that the room behind it becomes a corridor.
void AddExitWall(Object& room) {
    Shape paper;
    // The side panels are 3 wide and centred at 2.05, so they end at 0.55 on either side and leave
    // a doorway 1.1 wide.
    paper.Panel({3, 6}, kColors.wall).At(2.05f, 3, 0).MirrorX().Glossy(0);
    // Fills the wall above the doorway, from a height of 2.2 up to 6, where the side panels end as
    // well.
    paper.Panel({1.1f, 3.8f}, kColors.wall).At(0, 4.1f, 0).Glossy(0);
    Shape dado;
    // Ends at 0.58, so that the dado stays 0.03 clear of the doorway's edge.
    dado.Block({3, 0.82f, 0.04f}, kColors.dado).At(2.08f, 0, 0).MirrorX();
    dado.Box({3, 0.07f, 0.09f}, paint::kCream)
        .At(2.08f, 0, 0)
        .Repeat(2, {0, 0.8f, 0})
        .At(0, 0.04f, 0)
        .MirrorX();
    const art::Placement wall{.at = {0, 0, kExitWallZ}, .facing = 180};
    art::PlaceBackdrop(room, "Wall", paper, wall,
                       {PatternKind::Stripes, kColors.wall.Mixed(kColors.dado, 0.24f), 0.15f});
    art::PlaceBackdrop(room, "Dado", dado, wall);
}

}  // namespace

void BuildDesks(Object& parent) {
    const art::RoomShell room = LitRoom(parent, kColors, /*back=*/3.3f);
    // The neighbour's glass stands on the left of her desk and the player's on the right of his,
    // which leaves the middle free for the note and the hands.
    AddDesk(room.root, kNeighbourSeat.at, -1, 0);
    AddDesk(room.root, kPlayerSeat.at, 1, 1);
    for (const int column : {-1, 0, 1}) {
        // The columns -1, 0 and 1 give x = -0.95, 0 and 0.95. The middle desk is the girlfriend's,
        // and the others belong to the pupils from AddClass.
        const Vec3 at = kGirlfriendSeat.at + Vec3(0.95f * static_cast<float>(column), 0, 0);
        AddDesk(room.root, at, column < 0 ? 1 : -1, column + 5);
    }
    AddBoard(parent, room);
    for (const float side : {-1.0f, 1.0f}) {
        art::ArchedWindow(room.root, room.OnBackWall(side * 1.9f, 1.1f));
        art::Curtains(room.root, room.OnBackWall(side * 1.9f, 1.1f), kColors.drapes);
    }
    art::Dresser(room.root, room.OnBackWall(-0.4f, 0, 0.25f), 1.4f);
    for (int bottle = 0; bottle < 6; ++bottle) {
        // Six bottles run from x = -0.95 to 0.15, which centres them on the dresser at -0.4. Even
        // ones are red and odd ones green.
        art::Bottle(room.root,
                    room.OnBackWall(-0.95f + 0.22f * static_cast<float>(bottle), kTableHeight, 0.25f),
                    bottle % 2 ? 0x2f9a58 : 0xa02858);
    }
    art::WallClock(room.root, room.OnBackWall(1.05f, 2.25f));
    art::Bunting(room.root, room.OnBackWall(0, 3, 0.05f), 5);
    art::Rug(room.root, {.at = {0, 0, -0.45f}}, 1.25f, 0xf0607e);
    art::Handbag(room.root, {.at = {-0.6f, 0, -1}, .facing = 160});
    art::WineCooler(room.root, {.at = {0.72f, 0, -1.15f}, .scale = 0.7f});
    AddClass(parent);
}

Object& BuildExit(Object& parent) {
    // The corridor is deep enough to faint in.
    const art::RoomShell room = LitRoom(parent, art::scheme::kMint, /*back=*/4.3f);
    // The wall stands at z = 1.3 and the room ends at 4.3, so the corridor is 3 deep. The
    // girlfriend's doorstep at 2.3 lies inside it.
    AddExitWall(room.root);
    const auto onWall = [](float x, float y, float scale = 1) {
        return art::Placement{.at = {x, y, kExitWallZ}, .facing = 180, .scale = scale};
    };
    art::Picture(room.root, "🍇", onWall(-0.92f, 1.75f, 1.4f));
    art::Picture(room.root, "🧀", onWall(0.92f, 1.75f, 1.4f));
    art::WallClock(room.root, onWall(0.92f, 2.35f));
    art::Bunting(room.root, {.at = {0, 3.35f, kExitWallZ - 0.05f}, .facing = 180}, 4);
    art::PottedPlant(room.root, {.at = {-1, 0, 0.85f}, .scale = 1.2f});
    art::WineCooler(room.root, {.at = {0.98f, 0, 0.8f}});
    art::Rug(room.root, {.at = {0, 0, -0.6f}}, 1.1f, 0x9868cc);
    art::Place(room.root, "ExitSign", Shape().Box({0.56f, 0.2f, 0.06f}, 0x30b060).Glowing(0.6f),
               onWall(0, 2.42f));
    // The sign is 0.06 thick and its face lies 0.03 in front of the wall; the label at 0.04 just
    // clears it.
    art::WorldLabel(parent, "EXIT", {0, 2.42f, kExitWallZ - 0.04f}, {0.5f, 0.18f});
    // The wall already has an opening, so the door is told that it isn't on a solid one. The leaf
    // is returned because it is the part that the act has to move.
    return art::Door(parent, onWall(0, 0), 0xffb830, /*onSolidWall=*/false).leaf;
}

Object& Note(Object& parent, const art::Placement& placement) {
    Shape note;
    note.Block({0.17f, 0.008f, 0.2f}, paint::kWhite, 0.003f);
    // The heart is thinned along its own z before the turn of 90 degrees stands that axis upright,
    // so it lies flat. At 0.01 it rests just above the sheet, which is 0.008 thick.
    note.Heart(0.09f, 0xff3a6a).Scaled({1, 1, 0.2f}).Turned(90, 0, 0).At(0, 0.01f, -0.04f);
    return art::Place(parent, "Note", note, placement);
}

}  // namespace content::class_room
