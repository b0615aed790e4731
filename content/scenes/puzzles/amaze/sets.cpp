/*
 * Builds the scenery of the two mazes, a garden with hedges and a club with neon partitions. Both
 * take their walls from the maze's plan and their gate from its exit, so a changed plan moves them
 * along. The decoration stands outside, measured from the far and near edges of the maze, which is
 * centred on the origin. Hedges and partitions are gathered into one shape before they are placed.
 */
#include "content/scenes/puzzles/amaze/sets.h"

#include <array>
#include <cstdint>

#include "content/scenes/stage.h"

namespace content::amaze {
namespace {

using art::Paint;
using art::Shape;

// Five columns of 1 by seven rows of 1.15 make 5 by 8.05, so the far edge is at z = 4.025 and the
// near edge at -4.025.
constexpr Vec2 kMazeSize = Vec2(Maze::kColumns, Maze::kRows) * Maze::kCellSize;
constexpr float kFarEdge = kMazeSize.y / 2;

void AddFloor(Object& scenery, Vec2 size, float y, Paint color, const Pattern& pattern) {
    Shape floor;
    floor.Flat(size, color).At(0, y, 0);
    art::PlaceBackdrop(scenery, "Floor", floor, {}, pattern);
}

void AddWall(Shape& walls, const Maze::Wall& wall, Vec2 section, Paint color, float rounding) {
    // The difference is negative for walls along z, whose rows run towards -z, hence the absolute
    // value. Adding the thickness to both directions lengthens a wall by half of it at either end,
    // so that walls meeting at a corner close it. A hedge 4 long and 0.26 thick becomes 4.26 by
    // 0.26.
    const Vec3 size = glm::abs(wall.to - wall.from) + Vec3(section.x, section.y, section.x);
    walls.Block(size, color, rounding).At((wall.from + wall.to) / 2.0f);
}

// Half a row beyond the exit's cell, which is on the outer wall as long as the exit is in row 0.
// For the garden that is x = 2, z = 4.025.
Vec3 GateOf(const Maze& maze) {
    return Maze::PositionOf(Vec2(maze.Find('E')) - Vec2(0, 0.5f));
}

void AddCarpet(Object& scenery, const Vec3& gate) {
    Shape carpet;
    // The gold lies under the red, is a centimetre lower and 0.12 wider, and so shows as a border
    // of 0.06 along both sides.
    carpet.Block({0.76f, 0.02f, 2.6f}, art::paint::kGold, 0);
    carpet.Block({0.64f, 0.03f, 2.5f}, 0xf0385a, 0);
    art::PlaceBackdrop(scenery, "Carpet", carpet, {.at = gate + Vec3(0, 0, 0.3f)});
}

void Illuminate(Object& parent, art::Mood mood) {
    Lighting& light = art::Light(parent, mood);
    light.fogEnd = 0;
    // Replaces the mood's own direction, so the shadows fall the same way by day and by night.
    light.toSun = {-0.3f, 0.85f, -0.45f};
    light.shadowRadius = 7.5f;
    light.shadowCentre = Vec3{0, 0, 1};
}

void AddHedges(Object& scenery, const Maze& maze) {
    constexpr float kHeight = 0.42f;
    constexpr float kBloomSpacing = 0.37f;
    Shape hedges;
    Shape blooms;
    int bloom = 0;
    for (const Maze::Wall& wall : maze.Walls()) {
        AddWall(hedges, wall, {0.26f, kHeight}, 0x1f8a48, 0.09f);
        // Styles the piece added last, so it has to follow AddWall directly for every wall.
        hedges.FadingTo(0x4cc452);
        const float length = glm::distance(wall.from, wall.to);
        // Rounds down, so blooms keep their spacing and the rest of the wall stays bare: a length
        // of 1 takes two, at 0.185 and 0.555. The count runs on across walls, which carries the
        // alternation of sides and colours over from one to the next.
        for (int place = 0; place < static_cast<int>(length / kBloomSpacing); ++place, ++bloom) {
            // Applied to x and z alike, so a bloom sits off the middle line whichever way its wall
            // runs.
            const float aside = bloom % 2 == 0 ? 0.04f : -0.04f;
            const Vec3 at = Lerp(wall.from, wall.to, (place + 0.5f) * kBloomSpacing / length);
            blooms.Ball({0.05f, 0.03f, 0.05f}, bloom % 3 == 0 ? 0xfff6e0 : 0xff8fc0).Sides(6);
            blooms.At(at + Vec3(aside, kHeight, aside));
        }
    }
    art::Place(scenery, "Hedges", hedges);
    art::PlaceBackdrop(scenery, "Blooms", blooms);
}

// A tile that glows softly in each cell, in turn magenta, blue and violet, as on a dance floor that lights
// up. The colours stay deep, so that the walls' neon, the people and the arrows stand out against them.
void AddDanceFloor(Object& scenery) {
    constexpr std::array<std::uint32_t, 3> kGlows{0xa8389a, 0x3070c0, 0x6a44c8};
    constexpr float kTileHeight = 0.012f;
    Shape tiles;
    // A dark base shows through the gaps between the tiles. It lies 2 mm below their undersides,
    // so the two don't share a plane.
    tiles.Flat(kMazeSize, 0x2a1c66).At(0, -0.002f, 0);
    for (int row = 0; row < Maze::kRows; ++row) {
        for (int column = 0; column < Maze::kColumns; ++column) {
            // Neighbours in a row differ by two and those in a column by one, modulo three, so
            // tiles that share a side differ in colour. Row 0 runs magenta, violet, blue, magenta,
            // violet.
            const Paint glow = kGlows.at((row + 2 * column) % kGlows.size());
            tiles.Box({0.84f * Maze::kCellSize.x, kTileHeight, 0.84f * Maze::kCellSize.y}, glow, 0.004f)
                .Glowing(0.3f)
                .At(Maze::PositionOf({column, row}) + Vec3(0, kTileHeight / 2, 0));
        }
    }
    art::PlaceBackdrop(scenery, "DanceFloor", tiles);
}

void AddSpeaker(Object& scenery, const Vec3& at) {
    Shape speaker;
    speaker.Block({0.62f, 1.15f, 0.5f}, 0x4a4080, 0.05f);
    for (const Vec2& cone : {Vec2{0.36f, 0.22f}, Vec2{0.86f, 0.14f}}) {
        // The pairs hold a height and a radius. Rings and cones sit at z = 0.25, the front of the
        // 0.5 deep cabinet, and the half turn below points that front at the maze.
        speaker.Ring(cone.y, 0.025f, 0x40e8f0).Glowing().Turned(90, 0, 0).At(0, cone.x, 0.25f);
        speaker.Ball({cone.y, cone.y, 0.05f}, 0x2a2050).At(0, cone.x, 0.25f);
    }
    art::Place(scenery, "Speaker", speaker, {.at = at, .facing = 180});
}

void AddBar(Object& scenery, const Vec3& at) {
    art::Counter(scenery, {.at = at, .facing = 180}, 2, 0xe048a8);
    for (int place = 0; place < 4; ++place) {
        // Four drinks at -0.68, -0.23, 0.22 and 0.67 along the counter, nearly centred, with
        // bottles and glasses in turn.
        const art::Placement top{.at = at + Vec3(0.45f * place - 0.68f, art::kCounterHeight, 0),
                                 .scale = 1.7f};
        place % 2 == 0 ? art::Bottle(scenery, top, art::paint::Bright(place + 5))
                       : art::WineGlass(scenery, top);
    }
}

void AddNeonDoor(Object& scenery, const Vec3& gate) {
    Shape door;
    // The posts stand 1 apart, as wide as a cell, and the lintel overshoots them by 0.05 at both
    // ends.
    door.Rod({0.5f, 0, 0}, {0.5f, 1.7f, 0}, 0.06f, 0x70ff90).Glowing().MirrorX();
    door.Rod({-0.55f, 1.7f, 0}, {0.55f, 1.7f, 0}, 0.06f, 0x70ff90).Glowing();
    art::PlaceBackdrop(scenery, "Door", door, {.at = gate});
    art::Halo(scenery, gate + kUp, 2.4f, 0x50ff90);
}

}  // namespace

void BuildGarden(Object& parent, const Maze& maze) {
    Object& scenery = art::Scenery(parent);
    Illuminate(scenery, art::Mood::Day);
    // The lawn lies 5 cm lower than the maze's floor, so the paving covers it without flickering.
    AddFloor(scenery, {40, 40}, -0.05f, 0x84d460, {PatternKind::Checker, Paint(0x78c858), 1});
    AddFloor(scenery, kMazeSize, 0, 0xf0dcb0, {PatternKind::Tiles, Paint(0xd8bc88), 0.5f});
    AddHedges(scenery, maze);

    const Vec3 gate = GateOf(maze);
    AddCarpet(scenery, gate);
    art::FlowerArch(scenery, {.at = gate, .facing = 180, .scale = 0.6f});
    art::Car(scenery, {.at = gate + Vec3(-0.3f, 0, 2.3f), .facing = -90, .scale = 0.75f}, 0xff6fae);
    art::Fountain(scenery, {.at = {-0.8f, 0, kFarEdge + 2.6f}, .scale = 0.7f});
    art::Tree(scenery, {.at = {-2.9f, 0, kFarEdge + 1.6f}, .scale = 0.7f}, art::kBlossom);
    art::Tree(scenery, {.at = {2.6f, 0, kFarEdge + 4.4f}, .scale = 0.8f});
    art::Tree(scenery, {.at = {-1.9f, 0, kFarEdge + 5}, .scale = 0.8f});
    // Five beds from x = -2.3 to 2.3 line the near edge. Adding 2 turns the places -2 to 2 into
    // seeds from 0 to 4.
    for (int place = -2; place <= 2; ++place) {
        const art::Placement bed{.at = {1.15f * place, 0, -kFarEdge - 0.75f}};
        art::Flowers(scenery, bed, place + 2);
    }
    for (const float side : {-1.0f, 1.0f}) art::Bush(scenery, {.at = {1.6f * side, 0, -kFarEdge - 2.1f}});
}

void BuildClub(Object& parent, const Maze& maze) {
    constexpr float kHeight = 0.4f;
    Object& scenery = art::Scenery(parent);
    Illuminate(scenery, art::Mood::Night);
    AddFloor(scenery, {40, 40}, -0.05f, 0x2c1c68, {PatternKind::Diamonds, Paint(0x38247c), 0.6f});
    AddDanceFloor(scenery);
    Shape walls;
    for (const Maze::Wall& wall : maze.Walls()) {
        AddWall(walls, wall, {0.2f, kHeight}, 0x2a1860, 0.03f);
        walls.FadingTo(0x5c2c98);
        // A neon tube runs along the top of each partition. It comes after the fade, which would
        // otherwise colour the tube instead of the wall.
        walls.Rod(wall.from, wall.to, 0.045f, 0xff70d0).Sides(6).Glowing().At(0, kHeight, 0);
    }
    art::Place(scenery, "Partitions", walls);

    const Vec3 gate = GateOf(maze);
    AddCarpet(scenery, gate);
    AddNeonDoor(scenery, gate);
    AddBar(scenery, {0.9f, 0, kFarEdge + 1.2f});
    // The speakers stand 1.5 to either side of the bar at x = 0.9, on the same line.
    for (const float x : {-0.6f, 2.4f}) AddSpeaker(scenery, {x, 0, kFarEdge + 1.2f});
    for (const float side : {-1.0f, 1.0f}) {
        art::Balloons(scenery, {.at = {2.7f * side, 0, kFarEdge + 2.6f}}, side > 0 ? 1 : 4);
        art::Sofa(scenery, {.at = {1.4f * side, 0, -kFarEdge - 1.3f}, .scale = 0.85f}, 0x30c8d0);
        art::Halo(scenery, {1.5f * side, 1, kFarEdge + 3.5f}, 4, side > 0 ? 0x40c0ff : 0xff50c0);
    }
}

}  // namespace content::amaze
