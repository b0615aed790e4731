/*
 * Builds indoor furniture from simple solids. Each public function fills a local Shape with parts,
 * hands it to Place with the caller's placement and returns the placed object. Calls such as At,
 * Turned and MirrorX act on the part added just before them, in the order written, so swapping two
 * of them can move the part. A Block stands on the height it is given, while a Box is centred on
 * it, which is why many Box heights subtract half a thickness.
 */
#include "content/art/props/furniture.h"

namespace art {
namespace {

using engine::Object;
using namespace paint;

// One leg is put at +x, +z and mirrored into the other three corners, so halfSize is measured from
// the centre, and its y runs along z. The legs taper towards the floor.
void AddLegs(Shape& shape, Vec2 halfSize, float height, Paint color) {
    shape.Cone(.02f, .034f, height, color).At(halfSize.x, 0, halfSize.y).MirrorX().MirrorZ();
}

// Fills one shelf from left to right; seed varies both the first gap and where the row stops. If
// Scatter stays within 0 to 1, no book starts beyond .36 or is wider than .09, so the row ends by
// .45, the inner face of the side panel in Bookcase.
void AddBooks(Shape& shape, float shelfHeight, int seed) {
    float x = -.43f + .2f * Scatter(seed);
    for (int book = seed * 10; x < .36f - .2f * Scatter(seed + 50); ++book) {
        const float width = .05f + .04f * Scatter(book);
        shape.Block({width - .005f, .2f + .1f * Scatter(book + 99), .2f}, Bright(book), 0)
            .At(x + width / 2, shelfHeight, .17f);
        x += width;
    }
}

}  // namespace

Object& Chair(Object& parent, const Placement& placement, Paint cushion) {
    Shape chair;
    chair.Box({.42f, .09f, .42f}, cushion, .04f).At(0, kSeatHeight - .045f, .05f);
    chair.Box({.4f, .04f, .4f}, kWood, 0).At(0, .38f, .05f);
    // Turned before At, so that the back leans about its own centre; the other way round it would
    // swing about the chair's origin.
    chair.Box({.4f, .36f, .075f}, cushion, .036f).Turned(-7, 0, 0).At(0, .79f, -.2f);
    chair.Tube({{.18f, 0, .23f, .015f}, {.165f, .38f, .21f, .025f}}, kWood).Sides(6).MirrorX();
    chair.Tube({{.18f, 0, -.2f, .015f}, {.165f, .38f, -.14f, .024f}, {.15f, .72f, -.2f, .02f}}, kWood)
        .Sides(6)
        .MirrorX();
    return Place(parent, "Chair", chair, placement);
}

Object& Stool(Object& parent, const Placement& placement, Paint cushion) {
    Shape stool;
    stool.Cylinder(.21f, .09f, cushion, .035f).At(0, kSeatHeight - .09f, 0).Glossy(.3f);
    stool.Rod({.15f, 0, .15f}, {.1f, .4f, .1f}, .018f, kWood).Around(4);
    // The legs slant inwards: at height .16 they are at .13 along x and z, or .184 from the
    // centre, so a ring of .185 runs through them.
    stool.Ring(.185f, .01f, kGold).At(0, .16f, 0).Glossy();
    return Place(parent, "Stool", stool, placement);
}

Object& Sofa(Object& parent, const Placement& placement, Paint color, int seats) {
    const float width = seats * kSeatSpacing;
    // Centres the row on the origin: three seats are 1.86 wide and start at -.62, which puts them
    // at -.62, 0 and .62; a single seat starts at 0.
    const float firstSeat = (kSeatSpacing - width) / 2;
    const Vec3 nextSeat(kSeatSpacing, 0, 0);
    Shape sofa;
    sofa.Block({width + .1f, .26f, .66f}, color.Darker(.12f), .05f).At(0, .08f, -.08f);
    sofa.Block({width + .2f, .8f, .18f}, color.Darker(.12f), .08f).At(0, .1f, -.38f);
    sofa.Block({.2f, .56f, .72f}, color, .09f).At(width / 2 + .09f, .08f, -.08f).MirrorX();
    sofa.Box({kSeatSpacing, .16f, .54f}, color.Lighter(.12f), .06f)
        .At(firstSeat, kSeatHeight - .08f, 0)
        .Repeat(seats, nextSeat);
    sofa.Box({kSeatSpacing, .5f, .17f}, color, .08f)
        .Turned(-9, 0, 0)
        .At(firstSeat, .72f, -.26f)
        .Repeat(seats, nextSeat);
    // Mirroring works about z = 0, so the four legs are made there first and then moved back by
    // .08 together, to match the base, which is centred on z = -.08.
    sofa.Cone(.025f, .04f, .1f, kWood).At(width / 2 + .06f, 0, .28f).MirrorX().MirrorZ().At(0, 0, -.08f);
    return Place(parent, "Sofa", sofa, placement);
}

Object& Bed(Object& parent, const Placement& placement, Paint blanket) {
    Shape bed;
    bed.Block({1.66f, .22f, 2.12f}, kWood, .04f).At(0, .1f, 0);
    bed.Block({1.74f, 1.15f, .1f}, kWood, .045f).At(0, 0, -1.08f);
    bed.Box({.5f, .5f, .1f}, blanket.Lighter(.5f), .045f).At(-.52f, .82f, -1.02f).Repeat(3, {.52f, 0, 0});
    bed.Box({1.56f, .24f, 2.02f}, kWhite, .08f).At(0, kBedHeight - .14f, 0);
    bed.Box({1.68f, .3f, 1.42f}, blanket, .09f).At(0, kBedHeight - .15f, .36f);
    bed.Box({1.7f, .3f, .26f}, blanket.Lighter(.55f), .09f).At(0, kBedHeight - .135f, -.28f);
    bed.Box({.62f, .14f, .38f}, kCream, .07f).Turned(14, 0, 0).At(.38f, kBedHeight + .05f, -.76f).MirrorX();
    AddLegs(bed, {.75f, .98f}, .12f, kWood);
    return Place(parent, "Bed", bed, placement);
}

Object& RoundTable(Object& parent, const Placement& placement, float radius, Paint cloth) {
    // v runs from the hem at 0 to the table's edge at 1, and u once round. Where fold is 1 the hem
    // reaches .03 beyond the radius and hangs to .624; where it is -1 it reaches .002 and hangs to
    // .648. The 14 has to stay whole, or the cloth would not meet itself at u = 1.
    const auto drape = [&](float u, float v) {
        const float fold = std::cos(u * kFullTurn * 14);
        return OnCircle(u * kFullTurn, radius - .002f + (1 - v) * (.018f + .014f * fold),
                        kTableHeight - .014f - (1 - v) * (.1f + .012f * fold));
    };
    Shape table;
    table.Cylinder(radius, .03f, cloth, .014f)
        .At(0, kTableHeight - .03f, 0)
        .Sides(42)
        .Glossy(0)
        .Glowing(.35f);
    // 84 steps round give six to each of the 14 folds; keep it a multiple if the folds change.
    table.Loft(84, 2, drape, cloth).TwoSided().Glowing(.15f);
    table.Lathe({{.2f, 0}, {.17f, .04f}, {.055f, .11f}, {.036f, .27f}, {.052f, .45f}, {.036f, .72f}}, kWood)
        .Glossy(.3f);
    return Place(parent, "Table", table, placement);
}

Object& Table(Object& parent, const Placement& placement, Vec2 size, Paint top) {
    Shape table;
    table.Box({size.x, .06f, size.y}, top, .028f).At(0, kTableHeight - .03f, 0).Glossy(.2f);
    AddLegs(table, size / 2.0f - .09f, kTableHeight - .05f, kWood);
    return Place(parent, "Table", table, placement);
}

Object& CoffeeTable(Object& parent, const Placement& placement, Paint top) {
    Shape table;
    table.Cylinder(.5f, .05f, top, .02f).Scaled({1, 1, .55f}).At(0, .35f, 0).Glossy(.2f);
    table.Rod({.36f, 0, .17f}, {.29f, .36f, .12f}, .02f, kWood).MirrorX().MirrorZ();
    return Place(parent, "CoffeeTable", table, placement);
}

Object& Desk(Object& parent, const Placement& placement, Paint color) {
    Shape desk;
    desk.Box({1.2f, .05f, .6f}, kPaleWood, .022f).At(0, kTableHeight - .025f, 0).Glossy(.2f);
    desk.Block({.05f, .71f, .52f}, color, .02f).At(.54f, 0, 0).MirrorX();
    desk.Box({1.06f, .34f, .03f}, color.Lighter(.2f)).At(0, .53f, .23f);
    return Place(parent, "Desk", desk, placement);
}

Object& Counter(Object& parent, const Placement& placement, float length, Paint color) {
    // At least one panel, since pitch divides by the count. A length of 2 gives 4 panels at a
    // pitch of .475, the first centred at -.7125.
    const int panels = std::max(static_cast<int>(length / .45f), 1);
    const float pitch = (length - .1f) / panels;
    Shape counter;
    counter.Block({length, kCounterHeight - .05f, .52f}, color, .02f);
    counter.Block({length + .02f, .1f, .56f}, color.Darker(.3f));
    counter.Box({length + .1f, .07f, .62f}, kCream, .03f).At(0, kCounterHeight - .035f, 0).Glossy(.3f);
    counter.Box({pitch - .09f, .62f, .04f}, color.Lighter(.2f))
        .At(-pitch * (panels - 1) / 2, .52f, .26f)
        .Repeat(panels, {pitch, 0, 0});
    return Place(parent, "Counter", counter, placement);
}

Object& Dresser(Object& parent, const Placement& placement, float width, Paint color) {
    Shape dresser;
    dresser.Block({width, .58f, .38f}, color.Darker(.1f), .02f).At(0, .14f, 0);
    dresser.Box({width + .05f, .04f, .42f}, kPaleWood).At(0, kTableHeight - .02f, 0);
    dresser.Box({width - .08f, .23f, .04f}, color).At(0, .3f, .185f).Repeat(2, {0, .26f, 0});
    dresser.Ball(.024f, kGold).At(0, .3f, .215f).Repeat(2, {0, .26f, 0}).Glossy();
    AddLegs(dresser, {width / 2 - .06f, .13f}, .15f, kWood);
    return Place(parent, "Dresser", dresser, placement);
}

Object& Bookcase(Object& parent, const Placement& placement, Paint color) {
    constexpr int kShelves = 4;
    constexpr float kPitch = .45f;
    Shape bookcase;
    bookcase.Block({.96f, 1.88f, .03f}, color.Darker(.3f), 0).At(0, 0, .02f);
    bookcase.Block({.05f, 1.9f, .33f}, color).At(.475f, 0, .165f).MirrorX();
    bookcase.Box({.94f, .05f, .31f}, color).At(0, .07f, .16f).Repeat(kShelves + 1, {0, kPitch, 0});
    // .095 is the top face of the lowest board: its centre at .07 plus half of its .05. There is
    // one board more than there are shelves, to close the case at the top.
    for (int shelf = 0; shelf < kShelves; ++shelf) AddBooks(bookcase, .095f + shelf * kPitch, shelf);
    return Place(parent, "Bookcase", bookcase, placement);
}

Object& Shelf(Object& parent, const Placement& placement, Vec2 size, Paint color) {
    Shape shelf;
    shelf.Box({size.x, .05f, size.y}, color, .02f).At(0, -.025f, size.y / 2);
    shelf.Rod({size.x * .38f, -.2f, 0}, {size.x * .38f, -.04f, size.y * .7f}, .012f, kGold)
        .MirrorX()
        .Glossy();
    return Place(parent, "Shelf", shelf, placement);
}

Object& Television(Object& parent, const Placement& placement, std::string_view emoji) {
    Shape set;
    set.Block({.4f, .025f, .2f}, kIron);
    set.Block({.08f, .14f, .04f}, kIron);
    set.Box({1, .6f, .06f}, kIron, .025f).At(0, .4f, 0).Glossy(.4f);
    set.Panel({.92f, .52f}, 0x6fe0a0).FadingTo(0x58b4f8).At(0, .4f, .032f).Glowing();
    Object& television = Place(parent, "Television", set, placement);
    // Attached after Place because it needs the placed object as its parent. It lies .005 in front
    // of the screen panel, itself .002 clear of the casing, so that no two surfaces share a plane
    // and flicker.
    Decal(television, emoji, .36f, {.at = {0, .4f, .037f}});
    return television;
}

}  // namespace art
