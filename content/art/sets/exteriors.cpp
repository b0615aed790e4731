/*
 * Assembles open-air scenes from props and large flat shapes. Park and Street create a Scenery
 * root, light it, lay the ground and then dress it, while Ground, Path, Horizon and Sea can also
 * be placed under a parent of the caller's choice. Flat surfaces lie millimetres apart in height,
 * which settles what covers what: the ground at -.012, the road at -.006, paths at 0. Loops over
 * bays, plots or angles set the positions, and the loop index also serves as the seed for variety.
 */
#include "content/art/sets/exteriors.h"

#include "content/art/props/decor.h"
#include "content/art/props/garden.h"
#include "content/art/props/town.h"

namespace art {
namespace {

using engine::Object;
using engine::PatternKind;

// Streets and avenues begin behind the origin, so the paving already runs under a camera that
// stands there.
constexpr float kStart = -10;
// Where a street ends along +z.
constexpr float kStreetEnd = 30;
constexpr Paint kPaving = 0xc8c0dc;

engine::Pattern Flagstones(Paint color) {
    return {PatternKind::Diamonds, color.Darker(.07f), .45f};
}

void PlantTree(Object& park, Vec3 at, int seed) {
    // Every third seed blossoms. The others take one of four greens, since only seed % 4 reaches
    // Scatter.
    const Paint leaves = seed % 3 == 0 ? kBlossom : paint::kLeaf.Mixed(0xa8dc48, Scatter(seed % 4));
    Tree(park, {.at = at, .facing = seed * kGoldenAngle, .scale = .9f + .35f * Scatter(seed)}, leaves);
}

void DressPlaza(Object& park) {
    // The disc is .04 thick and sunk by as much, so its top is level with y = 0, where people
    // walk.
    PlaceBackdrop(park, "Plaza", Shape().Cylinder(3.2f, .04f, kPaving).At(0, -.04f, 0).Glossy(0), {},
                  Flagstones(kPaving));
    PlaceBackdrop(park, "Kerb", Shape().Ring(3.2f, .07f, paint::kCream).At(0, -.02f, 0));
    Rug(park, {}, 1.5f, 0x7fb0e0);
    Fountain(park, {.at = {0, 0, 5.2f}});
    Fence(park, {.at = {0, 0, 8}, .facing = 180}, 12);
    for (const float side : {-1.0f, 1.0f}) {
        Bench(park, {.at = {side * 2.75f, 0, .6f}, .facing = side * -102});
        LampPost(park, {.at = {side * 1.55f, 0, 3.1f}});
        Bush(park, {.at = {side * 2.4f, 0, 3.2f}, .facing = side * 35});
        Bush(park, {.at = {side * 2, 0, 6.9f}, .scale = 1.3f});
    }
    Bunting(park, {.at = {0, 2.55f, 3.1f}}, 3.1f);
    // Beds stand just outside the 3.2 m paving. The half step leaves a gap, not a bed, straight
    // ahead on the z axis.
    for (int bed = 0; bed < 16; ++bed)
        Flowers(park, {.at = OnCircle((bed + .5f) * kFullTurn / 16, 3.65f)}, bed % 5);
    for (int tree = 0; tree < 17; ++tree) {
        // The ring is open towards -z, where the camera stands.
        PlantTree(park, OnCircle(glm::radians((tree - 8) * 16.0f + 5), 9.5f + tree % 2 * 3), tree);
    }
}

void DressAvenue(Object& park, float length) {
    constexpr float kPitch = 5;
    // Spans kStart to length: for 30 m it is 40 m long and centred on z = 10.
    Path(park, {.at = {0, 0, (length + kStart) / 2}}, {3.6f, length - kStart});
    for (int bay = 0; kStart / 2 + bay * kPitch < length; ++bay) {
        const float z = kStart / 2 + bay * kPitch;
        for (const int side : {-1, 1}) {
            PlantTree(park, {side * (4 + Scatter(bay + side)), 0, z + side}, bay * 2 + (side > 0));
            // Lamps and benches swap sides from bay to bay, and in each bay one faces the other
            // across the path. Bay 0 has its lamp at -x and its bench at +x.
            if ((bay + (side > 0)) % 2 == 0) {
                LampPost(park, {.at = {side * 2.15f, 0, z}});
                Bush(park, {.at = {side * 2.7f, 0, z + 2.5f}, .facing = 90});
            } else {
                Bench(park, {.at = {side * 2.4f, 0, z}, .facing = side * -90.0f});
                Flowers(park, {.at = {side * 2.3f, 0, z + 2.5f}}, bay % 5);
            }
        }
    }
    FlowerArch(park, {.at = {0, 0, length}, .scale = 1.5f});
}

void AddRoad(Object& street, float length) {
    constexpr float kMiddle = 5.7f;
    const float span = length - kStart;
    // The road covers x = 3.1 to 8.3. The far pavement continues from there to 10.5, where Street
    // puts the shops on that side, so these numbers must change together.
    Shape road = Shape().Flat({5.2f, span}, 0x8480a8).At(kMiddle, -.006f, kStart + span / 2);
    // The dash is wrapped in a Shape of its own, then repeated every 3 m. A 40 m span gets 13
    // dashes, the last centred on z = 27.
    road.Add(Shape().Flat({.14f, 1.4f}, paint::kCream))
        .At(kMiddle, 0, kStart + 1)
        .Repeat(static_cast<int>(span / 3), {0, 0, 3});
    PlaceBackdrop(street, "Road", road);
    Path(street, {.at = {9.4f, 0, kStart + span / 2}}, {2.2f, span});
    for (int car = 0; 6 + car * 17 < length; ++car)
        Car(street, {.at = {4.3f, 0, 6.0f + car * 17}}, paint::Bright(car * 2));
}

}  // namespace

Object& Ground(Object& parent, Paint color) {
    return PlaceBackdrop(parent, "Ground", Shape().Flat({600, 600}, color).At(0, -.012f, 0), {},
                         {PatternKind::Checker, color.Darker(.045f), 2});
}

Object& Path(Object& parent, const Placement& placement, Vec2 size, Paint color) {
    Object& path = PlaceBackdrop(parent, "Path", Shape().Flat(size, color), placement, Flagstones(color));
    // A child of the path, so the kerbs follow its placement. size.y is the length because the
    // strip runs along z.
    PlaceBackdrop(path, "Kerbs",
                  Shape().Box({.16f, .1f, size.y}, paint::kCream, .02f).At(size.x / 2, -.01f, 0).MirrorX());
    return path;
}

Object& Horizon(Object& parent, const Placement& placement, float distance) {
    constexpr int kHills = 16;
    Object& horizon = Group(parent, "Horizon", placement);
    Shape hills;
    for (int hill = 0; hill < kHills; ++hill) {
        const float angle = hill * kFullTurn / kHills;
        const Vec3 radii = Vec3(.3f, .05f + .06f * Scatter(hill), .3f) * distance;
        const auto dome = [&](float u, float v) {
            // v runs from the rim to the summit. The cosine makes the slope level at both ends, so
            // a hill rises softly from the plain and has a rounded top.
            return OnCircle(u * kFullTurn, 1 - v, (1 - std::cos(v * kHalfTurn)) / 2) * radii;
        };
        hills.Loft(12, 7, dome, 0x74cc70)
            .FadingTo(0xa4e078)
            .At(OnCircle(angle + .15f, distance * (1 + hill % 2 * .2f), -.1f));
        const Vec3 aloft =
            OnCircle(angle - .08f, distance * .8f, distance * (.12f + .14f * Scatter(hill + 31)));
        Cloud(horizon, {.at = aloft,
                        .facing = glm::degrees(angle),
                        .scale = distance * (.016f + .012f * Scatter(hill + 9))});
    }
    PlaceBackdrop(horizon, "Hills", hills);
    return horizon;
}

Object& Sea(Object& parent, const SeaOptions& options) {
    constexpr float kHorizon = 300;
    constexpr float kShallows = 4;
    constexpr float kSurf = .45f;
    // The far edge is at z = 300 either way. Without a beach the near edge moves to -300, and the
    // shore then matters only to the crests.
    const float near = options.beach ? options.shore : -kHorizon;
    Shape sea;
    sea.Flat({2 * kHorizon, kHorizon - near}, options.deeps).At(0, options.level, (near + kHorizon) / 2);
    if (options.beach) {
        const float lift = .005f;
        sea.Panel({2 * kHorizon, kShallows}, options.shallows)
            .FadingTo(options.deeps)
            .Turned(-90, 180, 0)
            .At(0, options.level + lift, options.shore + kShallows / 2);
        sea.Flat({2 * kHorizon, kSurf}, paint::kWhite)
            .At(0, options.level + 2 * lift, options.shore + kSurf / 2);
    }
    for (int crest = 0; crest < options.crests; ++crest) {
        sea.Flat({.6f + Scatter(crest), .18f}, options.deeps.Lighter(.7f))
            .At(Scatter(crest + 200) * 18 - 9, options.level + .02f,
                options.shore + 1 + Scatter(crest + 500) * 30);
    }
    // Adding the finished sea as a single part lets one Glowing cover all its layers.
    return PlaceBackdrop(parent, "Sea", Shape().Add(sea).Glowing(options.glow));
}

Object& Park(Object& parent, const ParkOptions& options) {
    Object& park = Scenery(parent, "Park");
    Light(park, options.mood);
    Ground(park);
    // Centred on the avenue and widened with it, so the hills stay beyond its end. A 40 m path
    // ends 20 m from the centre, while the hills are 55 + 28 = 83 m away.
    Horizon(park, {.at = {0, 0, options.pathLength / 2}}, 55 + options.pathLength * .7f);
    if (options.pathLength > 0) {
        DressAvenue(park, options.pathLength);
    } else {
        DressPlaza(park);
    }
    return park;
}

Object& Street(Object& parent, const StreetOptions& options) {
    constexpr float kShopLine = 3.2f;
    Object& street = Scenery(parent, "Street");
    // A high sun behind the camera keeps the houses' shadows off the pavement.
    Light(street, options.mood).toSun = {options.withRoad ? .25f : -.06f, .8f, -.6f};
    Ground(street, kPaving.Darker(.1f));
    Path(street, {.at = {0, 0, (kStreetEnd + kStart) / 2}}, {kShopLine * 2 - .1f, kStreetEnd - kStart});
    if (options.withRoad) AddRoad(street, kStreetEnd);

    for (int plot = 0; kStart + plot * kShopWidth < kStreetEnd; ++plot) {
        const float z = kStart + (plot + .5f) * kShopWidth;
        Shop(street, {.at = {-kShopLine, 0, z}, .facing = 90}, plot);
        // An offset of 13 is no multiple of 5 or 8, so houses that face each other differ in both
        // wall colour and trade.
        Shop(street, {.at = {options.withRoad ? 10.5f : kShopLine, 0, z}, .facing = -90}, plot + 13);
        // Four kinds of dressing take turns, all outside the free strip from x = -2 to 2. Those at
        // z + 2 stand on the line between two plots.
        switch (plot % 4) {
            case 0:
                Tree(street, {.at = {2.6f, 0, z + 2}, .scale = .8f}, plot % 8 == 0 ? kBlossom : paint::kLeaf);
                break;
            case 1:
                Hydrant(street, {.at = {2.7f, 0, z}});
                Balloons(street, {.at = {-2.3f, 0, z + 2}}, plot);
                break;
            case 2: PottedPlant(street, {.at = {-2.75f, 0, z + 2}, .scale = 1.2f}); break;
            default:
                LampPost(street, {.at = {2.5f, 0, z + 2}});
                Bench(street, {.at = {-2.7f, 0, z + .6f}, .facing = 90}, paint::Bright(plot), 2);
                break;
        }
    }
    for (int plot = 0; plot < 5; ++plot) {
        // This row closes the view. It covers x = -7.2 to 12.8, wider than the gap between the
        // shop rows with or without a road.
        Shop(street, {.at = {(plot - 1.3f) * kShopWidth, 0, kStreetEnd + 6}, .facing = 180}, plot + 5);
    }
    Skyline(street, {.at = {0, 0, kStreetEnd + 40}, .facing = 180});
    Skyline(street, {.at = {0, 0, kStart - 40}});
    Cloud(street, {.at = {3, 22, kStreetEnd + 30}, .scale = 1.8f});
    return street;
}

}  // namespace art
