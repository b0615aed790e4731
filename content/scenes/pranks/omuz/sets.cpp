/*
 * Builds two walks that run away from the camera along z, a shopping street and a park, out of
 * paved strips and repeated bays. Small builders return shapes, and the two public functions place
 * them in a loop over the bays, taking the middle of each bay from BayAt. Colours, sizes and
 * scattering come from the bay's number, so a scene is dressed alike on every build. Things beside
 * the walk are measured outwards from the two edges, which are not symmetrical about x = 0.
 */
#include "content/scenes/pranks/omuz/sets.h"

#include <functional>

namespace content::omuz {

namespace {

using art::Paint;
using art::Scatter;
using art::Shape;
namespace paint = art::paint;

// The free strip between the two verges.
constexpr float kLeftEdge = -1.25f;
constexpr float kRightEdge = 1.6f;
constexpr float kMiddle = (kLeftEdge + kRightEdge) / 2;
constexpr float kNearEnd = -4;
// The verges repeat in bays of one shop's width.
constexpr float kBay = art::kShopWidth;
constexpr int kBays = 10;
constexpr float kSpan = kBays * kBay;

// Gives the middle of a bay, not its start: bay 0 covers the first kBay metres from z = -4, and
// its middle lies half a bay in. Offsets added to this z thus run from -kBay / 2 to kBay / 2
// within the bay.
float BayAt(int bay) {
    return kNearEnd + (static_cast<float>(bay) + 0.5f) * kBay;
}

// The strip starts at kNearEnd and is twice as long as the dressed bays, so the ground runs on
// behind whatever closes the view at kNearEnd + kSpan. It needs fromX below toX, or the width
// turns negative.
void AddStrip(Object& place, float fromX, float toX, Paint color, const Pattern& pattern) {
    art::PlaceBackdrop(place, "Strip", Shape().Flat({toX - fromX, 2 * kSpan}, color),
                       {.at = {(fromX + toX) / 2, 0, kNearEnd + kSpan}}, pattern);
}

// A star of coloured tiles, let into the pavement.
Shape Mosaic(Paint outer, Paint inner) {
    Shape mosaic;
    // The tiles lie 4 mm above the ground, as two flat faces at one height would flicker. The
    // rings have radii of 0.55 and 0.28 around the single tile in the middle.
    mosaic.Add(Shape().Flat({0.2f, 0.2f}, outer).Turned(0, 45, 0)).At(0.55f, 0.004f, 0).Around(12);
    mosaic.Add(Shape().Flat({0.16f, 0.16f}, paint::kWhite).Turned(0, 45, 0)).At(0.28f, 0.004f, 0).Around(6);
    mosaic.Add(Shape().Flat({0.2f, 0.2f}, inner).Turned(0, 45, 0)).At(0, 0.004f, 0);
    return mosaic;
}

// Two rows along z, a metre long.
Shape Tulips(Paint color) {
    Shape tulip;
    tulip.Cone(0.07f, 0.005f, 0.26f, paint::kLeaf).Sides(3);
    tulip.Ball({0.075f, 0.09f, 0.075f}, color).Sides(5).At(0, 0.28f, 0).Glowing(0.3f);
    // The first row stands at z = -0.42, -0.08 and 0.26. The second is 0.2 to the side and 0.1
    // further along, so its flowers fill the gaps of the first.
    return Shape().Add(tulip).At(-0.1f, 0, -0.42f).Repeat(3, {0, 0, 0.34f}).Repeat(2, {0.2f, 0, 0.1f});
}

Shape Planter(Paint flowers) {
    Shape planter;
    planter.Block({0.44f, 0.26f, 1.15f}, paint::kWhite, 0);
    // The earth lies 5 mm above the top of the 0.26 high box, so that it shows. The tulips start
    // lower, at 0.22, which hides the feet of their stems.
    planter.Add(Shape().Flat({0.37f, 1.08f}, paint::kLeaf.Darker(0.3f))).At(0, 0.265f, 0);
    planter.Add(Tulips(flowers)).At(0, 0.22f, 0);
    return planter;
}

Shape FruitStand(Paint fruit, Paint otherFruit) {
    Shape stand;
    stand.Block({0.5f, 0.42f, 1}, paint::kWood, 0);
    stand.Box({0.53f, 0.08f, 1.03f}, paint::kPaleWood, 0).At(0, 0.12f, 0).Repeat(3, {0, 0.14f, 0});
    // One kind of fruit fills each half. For the second half the two repeats lie at z = 0.13 and
    // 0.36, and the mirroring doubles them to four; the first half has the same with z negated.
    for (const float half : {-1.0f, 1.0f}) {
        stand.Ball(0.11f, half < 0 ? fruit : otherFruit)
            .Sides(6)
            .Glossy()
            .At(0.11f, 0.5f, 0.13f * half)
            .Repeat(2, {0, 0, 0.23f * half})
            .MirrorX();
    }
    return stand;
}

Shape Lantern() {
    Shape lantern;
    lantern.Block({0.06f, 1.1f, 0.06f}, 0x40306c, 0);
    lantern.Cone(0.08f, 0.13f, 0.22f, 0xffe090).Sides(6).At(0, 1.1f, 0).Glowing();
    lantern.Cone(0.17f, 0.01f, 0.12f, 0x40306c).Sides(6).At(0, 1.32f, 0);
    return lantern;
}

Shape Topiary(Paint leaves) {
    Shape tree;
    tree.Cone(0.07f, 0.05f, 1, paint::kWood).Sides(6);
    tree.Ball({0.52f, 0.48f, 0.52f}, leaves.Darker(0.1f))
        .FadingTo(leaves.Lighter(0.3f))
        .Sides(12)
        .At(0, 1.35f, 0);
    return tree;
}

// Each bay takes its own run of fifty numbers, so no two bays show the same litter: seed 2 uses
// 100 to 149. The offsets 700 and 1500 keep place and shade from following one another, and with
// ten bays the three ranges of numbers don't overlap. One petal in four is white.
Shape FallenPetals(int seed) {
    Shape petals;
    for (int petal = seed * 50; petal < (seed + 1) * 50; ++petal) {
        petals
            .Add(Shape().Flat({0.07f, 0.1f},
                              petal % 4 ? art::kBlossom.Darker(0.15f * Scatter(petal)) : paint::kWhite))
            .Turned(0, static_cast<float>(petal) * art::kGoldenAngle, 0)
            .At(Lerp(kLeftEdge, kRightEdge, Scatter(petal + 700)), 0.004f,
                (Scatter(petal + 1500) - 0.5f) * kBay);
    }
    return petals;
}

// Beyond the tulips, where the opening view looks down on the lawns: trees, and in turns a bench or a bed.
void DressLawn(Object& park, const std::function<art::Placement(float, float)>& at, int seed) {
    // `at` takes a distance outwards from the verge and one along the bay, so the same numbers
    // serve both sides.
    art::Placement tree = at(2.2f + 0.9f * Scatter(seed), kBay * (Scatter(seed + 40) - 0.5f));
    tree.scale = 0.8f + 0.3f * Scatter(seed + 80);
    art::Tree(park, tree, seed % 3 == 0 ? paint::kLeaf : art::kBlossom);
    // TulipWalk passes even seeds, 0 to 8, on the left and odd ones, 11 to 19, on the right. The
    // benches therefore stand on the left lawn and the beds on the right.
    if (seed % 2 == 0) {
        art::Placement bench = at(1.25f, -0.8f);
        bench.facing = bench.at.x < 0 ? 90 : -90;
        art::Bench(park, bench, paint::Bright(seed), 2);
    } else {
        art::Flowers(park, at(1.4f, -0.9f), seed);
        art::Bush(park, at(1.5f, 0.3f), seed % 4 == 1);
    }
}

}  // namespace

void HighStreet(Object& parent) {
    constexpr Paint kBrick = 0xf4c89c, kBorder = 0x48bcc0;
    constexpr float kVerge = 0.75f;
    Object& street = art::Scenery(parent, "Street");
    // A high sun behind the camera keeps the houses' shadows off the pavement.
    art::Light(street, art::Mood::Day).toSun = {-0.05f, 0.8f, -0.6f};
    const Pattern checks{PatternKind::Checker, kBorder.Lighter(0.55f), 0.25f};
    AddStrip(street, -6, -1, kBorder, checks);
    AddStrip(street, -1, 1, kBrick, {PatternKind::Bricks, kBrick.Darker(0.16f), 0.3f});
    AddStrip(street, 1, 6, kBorder, checks);
    for (int bay = 0; bay < kBays; ++bay) {
        const float z = BayAt(bay);
        // The right side's numbers start 13 higher, so that shops facing each other get different
        // ones.
        for (Object* shop :
             {&art::Shop(street, {.at = {kLeftEdge - kVerge, 0, z}, .facing = 90}, bay),
              &art::Shop(street, {.at = {kRightEdge + kVerge, 0, z}, .facing = -90}, bay + 13)})
            shop->Get<MeshRenderer>().castShadows = false;
        // Captures this bay's z, so the calls below give only a place across the street and an
        // offset from the bay's middle.
        const auto dress = [&](const char* name, const Shape& shape, float x, float along) {
            art::PlaceBackdrop(street, name, shape, {.at = {x, 0, z + along}});
        };
        dress("Mosaic", Mosaic(paint::Bright(bay), paint::Bright(bay + 2)), 0, 2);
        dress("Planter", Planter(paint::Bright(bay)), kLeftEdge - 0.25f, -1);
        dress("Fruit", FruitStand(bay % 2 ? 0xff9428 : 0xf03848, 0x90d838), kLeftEdge - 0.3f, 1);
        dress("Planter", Planter(paint::Bright(bay + 4)), kRightEdge + 0.2f, 1);
    }
    // A slightly larger shop faces the walkers where the bays end, and closes the view down the
    // street.
    art::Shop(street, {.at = {kMiddle, 0, kNearEnd + kSpan}, .facing = 180, .scale = 1.2f}, 4);
}

void TulipWalk(Object& parent) {
    constexpr Paint kLawn = 0x68c858, kStone = 0x8cdcf4;
    constexpr float kPathEdge = 1.15f;
    Object& park = art::Scenery(parent, "Park");
    art::Light(park, art::Mood::Sunset).toSun = {-0.35f, 0.7f, -0.6f};
    const Pattern mown{PatternKind::Checker, kLawn.Darker(0.07f), 0.8f};
    AddStrip(park, -30, -kPathEdge, kLawn, mown);
    AddStrip(park, -kPathEdge, kPathEdge, kStone, {PatternKind::Tiles, kStone.Lighter(0.4f), 0.46f});
    AddStrip(park, kPathEdge, 30, kLawn, mown);
    for (int bay = 0; bay < kBays; ++bay) {
        const float z = BayAt(bay);
        art::PlaceBackdrop(park, "Petals", FallenPetals(bay), {.at = {0, 0, z}});
        for (const int side : {-1, 1}) {
            // Mirrors a place to either side: `aside` grows outwards from that side's edge. With
            // 0.8 the left side gives x = -2.05 and the right side 2.4.
            const auto at = [&](float aside, float along) -> art::Placement {
                return {.at = {(side < 0 ? kLeftEdge : kRightEdge) + static_cast<float>(side) * aside, 0,
                               z + along}};
            };
            // Three beds, 1.05 apart, make a nearly unbroken border. The 2 in the colour's number
            // keeps it from going negative: bay 0, bed -1 and side -1 give 0.
            for (int bed = -1; bed <= 1; ++bed)
                art::PlaceBackdrop(park, "Tulips", Tulips(paint::Bright(bay + bed + side + 2)),
                                   at(0.15f, static_cast<float>(bed) * 1.05f));
            art::Place(park, "Lantern", Lantern(), at(0.1f, kBay / 2));
            // Adding one on the right side makes the trees alternate along the walk and also
            // differ across it.
            art::Place(park, "Tree", Topiary((bay + (side > 0)) % 2 ? art::kBlossom : paint::kLeaf),
                       at(0.8f, 0.5f));
            // Every other bay, in turns on either side: the view from above still finds the lawns dressed.
            if ((bay + (side > 0)) % 2 == 0) DressLawn(park, at, bay + (side > 0 ? kBays : 0));
        }
    }
    for (int tree = -3; tree < 3; ++tree) {
        // The row is centred, with x from -6.5 to 6.5. The remainder of a negative odd number is
        // -1, so trees -3 and -1 stand a metre nearer and tree 1 a metre further, which breaks up
        // the line.
        const Vec3 at((static_cast<float>(tree) + 0.5f) * 2.6f, 0, kNearEnd + kSpan + tree % 2);
        art::PlaceBackdrop(park, "FarTree", Topiary(tree % 2 ? art::kBlossom : paint::kLeaf),
                           {.at = at, .scale = 2.6f});
    }
}

}  // namespace content::omuz
