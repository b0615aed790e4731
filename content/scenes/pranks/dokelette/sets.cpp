/*
 * Builds two rooms, a disco and a gallery, from simple shapes and stock art pieces. Each public
 * function makes a room shell first and then hangs its pieces on it, asking OnBackWall for places
 * along the wall and giving the rest as plain coordinates. The helpers gather their parts into one
 * Shape and place it once, as a backdrop or as an object. The mirror ball also gets a per-frame
 * callback, which goes on turning it after the build.
 */
#include "content/scenes/pranks/dokelette/sets.h"

namespace content::dokelette {
namespace {

using art::Shape;
namespace paint = art::paint;

void AddDanceFloor(Object& parent) {
    constexpr float kTile = 0.46f;
    Shape floor;
    // Eight rows of seven tiles, with centres from z = -2.3 to 0.92 and x = -1.38 to 1.38.
    for (int row = -5; row <= 2; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // A tile is 0.04 smaller than its pitch, which leaves a dark joint. The 30 keeps the
            // colour index positive: the lowest, at row -5 and column -3, is 17.
            floor.Flat(Vec2(kTile - 0.04f), paint::Bright(30 + row * 2 + column).Mixed(0x5a3ca0, 0.3f))
                .At(Vec3(column, 0.01f, row) * kTile)
                .Glowing(0.35f);
        }
    }
    art::PlaceBackdrop(parent, "DanceFloor", floor);
}

void AddMirrorBall(Object& parent, Vec3 at) {
    Object& ball = art::MirrorBall(parent, {.at = at});
    // Scaled by the frame's time, so the ball turns at the same rate at any frame rate.
    EachFrame(ball, [&ball] { ball.Rotate({0, 40 * Time::Delta(), 0}); });
    fx::Playing(fx::Sparkle(ball));
}

void AddEqualiser(const art::RoomShell& room) {
    constexpr int kHeights[] = {7, 10, 8, 12, 9, 6, 9, 11, 8, 12, 10, 7, 9};
    Shape lights;
    // The 6 below is the middle index of the thirteen heights, so the columns run from x = -1.26
    // to 1.26. Another number of heights needs another middle.
    for (int column = 0; column < static_cast<int>(std::size(kHeights)); ++column) {
        lights.Panel({0.16f, 0.085f}, paint::Bright(column))
            .At(0.21f * static_cast<float>(column - 6), 0, 0.02f)
            .Glowing(0.8f)
            .Repeat(kHeights[column], {0, 0.12f, 0});
    }
    art::PlaceBackdrop(room.root, "Equaliser", lights, room.OnBackWall(0, 1));
}

void AddRopeBarrier(Object& parent, const art::Placement& placement) {
    Shape barrier;
    barrier.Lathe({{0.11f, 0}, {0.03f, 0.04f}, {0.018f, 0.1f}, {0.018f, 0.62f}}, paint::kGold)
        .At(0.72f, 0, 0)
        .MirrorX()
        .Glossy();
    barrier.Ball(0.045f, paint::kGold).At(0.72f, 0.65f, 0).MirrorX().Glossy();
    // The rope is tied at 0.58, just under the top of the posts at 0.62, and sags to 0.4 between
    // them.
    barrier.Tube({{-0.72f, 0.58f, 0, 0.02f},
                  {-0.36f, 0.4f, 0, 0.02f},
                  {0.36f, 0.4f, 0, 0.02f},
                  {0.72f, 0.58f, 0, 0.02f}},
                 0xe02848);
    art::Place(parent, "RopeBarrier", barrier, placement);
}

// The sculpture stands on its origin.
void AddExhibit(Object& parent, Vec3 at, float height, const Shape& sculpture) {
    Shape exhibit;
    exhibit.Block({0.3f, height, 0.3f}, paint::kWhite);
    // The same slab serves as foot and cap: at a height of 0.22 the second copy sits 0.18 up.
    exhibit.Block({0.36f, 0.05f, 0.36f}, paint::kCream).Repeat(2, {0, height - 0.04f, 0});
    exhibit.Add(sculpture).At(0, height, 0);
    art::Place(parent, "Exhibit", exhibit, {.at = at, .facing = 170});
}

}  // namespace

void Disco(Object& parent) {
    const art::RoomShell room = art::Room(
        parent, {.colors = {0x4c34a0, 0x30206c, 0x382868, 0x2c2058, 0xff5c9c, 0x38c4b0}, .back = 2});
    AddDanceFloor(room.root);
    AddEqualiser(room);
    AddMirrorBall(parent, {0, 2.42f, 1});
    art::Counter(room.root, room.OnBackWall(0, 0, 0.4f), 1.5f, 0x38b8c8);
    // Each pass furnishes one side of the wall, mirrored by the sign. The last argument of the
    // balloons differs, so that the two bunches are not alike.
    for (const float side : {-1.0f, 1.0f}) {
        art::Speaker(room.root, room.OnBackWall(side * 1.12f, 0, 0.35f));
        art::Balloons(room.root, room.OnBackWall(side * 1.5f, 0.5f, 0.5f), side > 0 ? 3 : 0);
    }
    art::Bunting(room.root, room.OnBackWall(0, 3.2f, 0.05f), 5);
    art::Gift(room.root, {.at = {-0.58f, 0, -1.05f}, .facing = 25, .scale = 1.3f}, 0x3fb8f0);
    art::WineCooler(room.root, {.at = {0.76f, 0, -1.3f}, .scale = 0.55f});
}

void ArtGallery(Object& parent) {
    const art::RoomShell room =
        art::Room(parent, {.colors = {0x4c94d8, 0x2c5ca0, 0xecc088, 0xd09c60, 0xe03858, 0xffc84a},
                           .floor = PatternKind::Planks,
                           .wallpaper = PatternKind::Diamonds,
                           .back = 2});
    art::Rug(room.root, {}, 1.15f, room.options.colors.drapes);
    art::Picture(room.root, "🦚", art::Sized(room.OnBackWall(0, 2.15f), 3));
    // The sign mirrors the places and also picks the picture, so each side shows its own two.
    for (const float side : {-1.0f, 1.0f}) {
        art::Picture(room.root, side < 0 ? "🌻" : "🍐", art::Sized(room.OnBackWall(side * 0.88f, 2.3f), 1.8f));
        art::Picture(room.root, side < 0 ? "🌋" : "🎭", art::Sized(room.OnBackWall(side * 1.08f, 1.5f), 1.8f));
        art::WallLamp(room.root, room.OnBackWall(side * 0.6f, 2.9f));
        art::PottedPlant(room.root, art::Sized(room.OnBackWall(side * 1.25f, 0, 0.5f), 1.2f), paint::kCream);
    }
    AddRopeBarrier(room.root, room.OnBackWall(0, 0, 0.6f));
    AddExhibit(room.root, {-0.56f, 0, -1.25f}, 0.22f,
               Shape().Heart(0.26f, 0xff4f8a).At(0, 0.14f, 0).Glossy());
    // Turned by 90 the ring stands on edge, and the lift of 0.14 keeps it from sinking into its
    // pedestal.
    AddExhibit(room.root, {0.68f, 0, -1.35f}, 0.22f,
               Shape().Ring(0.09f, 0.04f, paint::kGold).Turned(90, 0, 0).At(0, 0.14f, 0).Glossy());
}

}  // namespace content::dokelette
