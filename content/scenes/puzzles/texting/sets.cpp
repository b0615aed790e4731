/*
 * Builds three backdrops, each of them two rooms side by side against one back wall. AddBackdrop
 * runs one function for the home on the left and one for the place on the right, both on the same
 * set, and puts a glowing divider between them. The room functions first call AddHalfRoom for
 * wall, dado, floor and rug, then add furniture, mostly through OnWall. The sign of x tells the
 * halves apart, so what belongs to one must stay on its side of 0.
 */
#include "content/scenes/puzzles/texting/parts.h"

namespace content::texting {

namespace {

using art::Shape;
namespace paint = art::paint;
namespace palette = art::palette;
namespace scheme = art::scheme;

constexpr float kWallZ = 1.5f;
// These serve as signs as well as names: AddHalfRoom multiplies distances by them to pick the
// half.
constexpr float kHome = -1;
constexpr float kAway = 1;

// Turns a thing round to face the viewer and brings it `clearance` in front of the wall. The small
// default keeps flat things from lying in the wall's own plane, and deep furniture asks for more
// so that its back does not sink in.
art::Placement OnWall(float x, float y, float scale = 1, float clearance = 0.02f) {
    return {.at = {x, y, kWallZ - clearance}, .facing = 180, .scale = scale};
}

void AddHalfRoom(Object& set, float side, const art::RoomColors& colors, PatternKind wallpaper) {
    constexpr float kWidth = 4;
    // Gives -2 or 2, so a width of 4 covers -4 to 0 or 0 to 4, and the halves meet at the divider.
    const float middle = side * kWidth / 2;
    art::PlaceBackdrop(set, "Wall", Shape().Panel({kWidth, 9}, colors.wall).Glossy(0),
                       OnWall(middle, 4.5f, 1, 0), {wallpaper, colors.wall.Mixed(colors.dado, 0.3f), 0.16f});
    Shape dado;
    dado.Block({kWidth, 0.8f, 0.04f}, colors.dado);
    // The cream rail rests on the dado, whose top is at 0.8.
    dado.Block({kWidth, 0.06f, 0.08f}, paint::kCream).At(0, 0.8f, 0);
    art::PlaceBackdrop(set, "Dado", dado, OnWall(middle, 0));
    // The floor is 14 deep around z = -4, so it runs from -11 to 3, past the wall at the back and
    // past the camera at the front. The exact comparison works because `side` is passed on
    // unchanged from the constants.
    art::PlaceBackdrop(
        set, "Floor", Shape().Flat({kWidth, 14}, colors.floor), {.at = {middle, 0, -4}},
        {side == kHome ? PatternKind::Planks : PatternKind::Checker, colors.floorPattern, 0.28f});
    // Lies roughly under the person on this side, who stands 0.52 from the middle.
    art::Rug(set, {.at = {side * 0.58f, 0, 0}}, 0.52f, colors.drapes);
}

void AddLounge(Object& set) {
    AddHalfRoom(set, kHome, scheme::kTeal, PatternKind::Stripes);
    art::ArchedWindow(set, OnWall(-0.85f, 1.15f));
    art::Curtains(set, OnWall(-0.85f, 1.15f, 0.95f), palette::kCoral);
    art::Sofa(set, OnWall(-1, 0, 1, 0.5f), palette::kOrange, 2);
}

void AddKitchen(Object& set) {
    AddHalfRoom(set, kHome, scheme::kMint, PatternKind::Tiles);
    art::Counter(set, OnWall(-1.1f, 0, 1, 0.35f), 2);
    // Has the counter's clearance of 0.35 and its height, so that it stands on top. If the counter
    // moves, the plate and the vase must move with it.
    art::Plate(set, OnWall(-1.1f, art::kCounterHeight, 2, 0.35f));
    art::VaseOfFlowers(set, OnWall(-0.22f, art::kCounterHeight, 1.2f, 0.35f));
    art::WallClock(set, OnWall(-0.3f, 2.15f));
    art::Shelf(set, OnWall(-1.15f, 1.85f));
    // The mugs run from -0.8 to -1.4 in steps of 0.2, along the shelf above.
    for (int mug = 0; mug < 4; ++mug)
        art::Mug(set, OnWall(-0.8f - 0.2f * static_cast<float>(mug), 1.85f, 1.4f, 0.14f), paint::Bright(mug));
}

void AddStudy(Object& set) {
    AddHalfRoom(set, kHome, scheme::kSky, PatternKind::Dots);
    art::Bookcase(set, OnWall(-1.35f, 0));
    art::FloorLamp(set, OnWall(-0.27f, 0, 1, 0.4f));
    art::Picture(set, "💐", OnWall(-0.45f, 2.15f, 1.4f));
    art::Picture(set, "💍", OnWall(-1.1f, 2.25f, 1.2f));
}

void AddBar(Object& set) {
    AddHalfRoom(set, kAway, scheme::kPlum, PatternKind::Bricks);
    art::Counter(set, OnWall(1.1f, 0, 1, 0.5f), 2, palette::kGold);
    for (const float height : {1.35f, 1.9f}) {
        art::Shelf(set, OnWall(0.9f, height), {1.6f, 0.22f});
        for (int bottle = 0; bottle < 7; ++bottle) {
            // The bottles run from 0.22 to 1.42, within the shelf's 0.1 to 1.7. On the upper shelf
            // the colour index is 3 ahead, so a bottle does not repeat the index of the one below
            // it.
            art::Bottle(set, OnWall(0.22f + 0.2f * static_cast<float>(bottle), height, 1, 0.13f),
                        paint::Bright(bottle + (height > 1.5f ? 3 : 0)));
        }
    }
    art::Bunting(set, OnWall(1.1f, 2.75f, 1, 0.1f), 2.1f);
}

void AddClub(Object& set) {
    // The one room with colours of its own instead of a ready scheme, in the order of RoomColors'
    // fields.
    AddHalfRoom(set, kAway, {0x4a34a0, 0x2f2070, 0x8a50d8, 0xff6fae, 0x38c4d8, 0}, PatternKind::Dots);
    // These parts have coordinates of the set itself, not of the wall, so a change of kWallZ does
    // not carry them along.
    Shape gear;
    // Its lower end at 2.2 is hidden in the ball, which reaches up to 2.3.
    gear.Rod({1.05f, 2.2f, 0.9f}, {1.05f, 6, 0.9f}, 0.01f, paint::kSteel);
    gear.Ball(0.2f, paint::kSteel).Sides(8).Glossy(1).At(1.05f, 2.1f, 0.9f);
    gear.Block({0.5f, 1.5f, 0.4f}, paint::kIron, 0.04f).At(1.2f, 0, 1.2f);
    // The block above is 0.4 deep around z = 1.2, so z = 1 is its front face, and the rings climb
    // it in steps of 0.45.
    gear.Ring(0.15f, 0.03f, palette::kLime)
        .Turned(90, 0, 0)
        .At(1.2f, 0.3f, 1)
        .Glowing()
        .Repeat(3, {0, 0.45f, 0});
    gear.Block({0.05f, 3, 0.03f}, palette::kPink).At(0.2f, 0.9f, 1.45f).Glowing().Repeat(4, {0.36f, 0, 0});
    art::PlaceBackdrop(set, "Gear", gear);
    art::Halo(set, {1.05f, 2.1f, 0.7f}, 0.9f, palette::kSky);
    art::Decal(set, "🎶", 0.3f, OnWall(0.38f, 2.2f, 1, 0.1f));
    art::Balloons(set, OnWall(0.35f, 0, 0.9f, 0.4f));
}

void AddGamesRoom(Object& set) {
    AddHalfRoom(set, kAway, scheme::kBerry, PatternKind::Stripes);
    art::Dresser(set, OnWall(1.05f, 0, 1, 0.3f), 1.3f);
    art::Television(set, OnWall(1.1f, art::kTableHeight, 1, 0.3f));
    art::Picture(set, "🎯", OnWall(1.15f, 1.95f, 1.5f));
    art::Picture(set, "🎳", OnWall(0.35f, 2.15f, 1.4f));
    art::Bunting(set, OnWall(1.1f, 2.75f, 1, 0.1f), 2.1f);
}

void AddBackdrop(Object& backdrops, std::string name, void (*addHome)(Object&), void (*addAway)(Object&)) {
    Object& set = art::Scenery(Variant(backdrops, std::move(name)));
    addHome(set);
    addAway(set);
    // Seen end on, it reads as the line between two pictures.
    Shape divider;
    divider.Block({0.08f, 9, 0.3f}, paint::kWhite).At(0, 0, kWallZ - 0.15f).Glowing();
    // The strip is 8 long and centred 4 in front of the wall, from 1.5 to -6.5, so it continues
    // the line on the wall across the floor to beneath the viewer.
    divider.Block({0.06f, 0.02f, 8}, paint::kWhite, 0.005f).At(0, 0, kWallZ - 4).Glowing();
    art::PlaceBackdrop(set, "Divider", divider);
}

}  // namespace

Object& Backdrops(Object& parent) {
    Object& backdrops = parent.Create("Environments");
    // The conversations take their turns in step with these, so this order gives each a fitting place.
    AddBackdrop(backdrops, "LoungeAndGamesRoom", AddLounge, AddGamesRoom);
    AddBackdrop(backdrops, "KitchenAndClub", AddKitchen, AddClub);
    AddBackdrop(backdrops, "StudyAndBar", AddStudy, AddBar);
    return backdrops;
}

}  // namespace content::texting
