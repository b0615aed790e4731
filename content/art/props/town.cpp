/*
 * Builds the pieces of a town street out of simple solids. Each public function fills one Shape in
 * local coordinates, then hands it to Place or PlaceBackdrop with the caller's placement.
 * Modifiers such as At, Repeat and MirrorX act on the part added last, so the order within a chain
 * matters. Shop has one more step: the emoji on its sign is a Decal, which needs the placed object
 * as its parent.
 */
#include "content/art/props/town.h"

namespace art {
namespace {

using engine::Object;
using namespace paint;

constexpr float kGroundFloor = 3.4f;
constexpr float kStorey = 2.2f;

// The origin is the centre of the glass. The frame's face is at z = .06, the glass at .07 and the
// bar at .08, because surfaces in one plane would flicker.
Shape Pane(Vec2 size) {
    Shape pane;
    pane.Box({size + .2f, .12f}, kCream, 0);
    pane.Panel(size, 0xc8f0ff).FadingTo(0x62b0f0).At(0, 0, .07f).Glowing(.6f);
    pane.Panel({.06f, size.y}, kCream).At(0, 0, .08f);
    pane.Box({size.x + .36f, .1f, .26f}, kWhite, 0).At(0, -size.y / 2 - .1f, .04f);
    return pane;
}

Shape AwningShape(const AwningOptions& options) {
    constexpr float kScallop = .09f;
    const float stripeWidth = options.width / static_cast<float>(options.stripes);
    // The shop's own awning, 0.8 m deep and 0.62 m tall, stretched to the options.
    const Vec2 stretch(options.drop / .62f, options.depth / .8f);
    // Each point is (height, reach), from the front hem at v = 0 to the back edge at v = 1, which
    // stays at the origin however far the options stretch the rest.
    const std::array profile{Vec2(-.62f, .8f) * stretch, Vec2(-.42f, .78f) * stretch,
                             Vec2(-.17f, .45f) * stretch, Vec2(0, 0)};
    Shape awning;
    for (int stripe = 0; stripe < options.stripes; ++stripe) {
        const auto canvas = [&](float u, float v) {
            // Zero at both sides of a stripe, so neighbours meet without a gap. The scallop adds
            // to the drop and isn't stretched: by default the hem's lowest point is .62 + .09 =
            // .71 m down.
            const float scallop = v == 0 ? kScallop * std::sin(u * kHalfTurn) : 0;
            const Vec2 slope = CurveAt(profile, v);
            return Vec3((static_cast<float>(stripe) + u) * stripeWidth - options.width / 2, slope.x - scallop,
                        slope.y);
        };
        awning.Loft(3, 3, canvas, stripe % 2 == 0 ? options.stripe : options.between).TwoSided();
    }
    return awning;
}

}  // namespace

Object& Shop(Object& parent, const Placement& placement, int seed) {
    constexpr Paint kWalls[] = {0x7fd4c8, 0xffd878, 0xb8a0f0, 0xff9fb0, 0x8fc4f8};
    constexpr std::string_view kTrades[] = {"🍕", "👗", "☕", "🌷", "🍦", "💍", "🥐", "👠"};
    // Unsigned, so that a negative seed still gives an index inside the tables.
    const auto pick = static_cast<uint32_t>(seed);
    const Paint wall = kWalls[pick % std::size(kWalls)];
    // Three storeys above the shop when pick % 3 is 1, otherwise two: seed 1 stands 3.4 + 3 * 2.2
    // + .3 = 10.3 m high, seed 0 stands 8.1 m.
    const int storeys = 2 + static_cast<int>(pick % 3 == 1);
    const float height = kGroundFloor + storeys * kStorey + .3f;

    Shape house;
    house.Block({kShopWidth, height, 4}, wall, 0).At(0, 0, -2);
    house.Block({kShopWidth, .45f, .1f}, wall.Darker(.25f), 0);
    house.Box({kShopWidth + .1f, .3f, 4.4f}, kCream, 0).At(0, height, -2);
    house.Box({kShopWidth, .14f, .16f}, kCream, 0).At(0, kGroundFloor + .2f, 0);
    // The first Repeat makes a row of three windows and the second stacks that row once per
    // storey.
    house.Add(Pane({.8f, 1.15f}))
        .At(-1.25f, kGroundFloor + 1.3f, 0)
        .Repeat(3, {1.25f, 0, 0})
        .Repeat(storeys, {0, kStorey, 0});
    house.Add(Pane({1.9f, 1.45f})).At(.65f, 1.45f, 0);
    house.Block({1.1f, 2.25f, .14f}, kCream, 0).At(-1.2f, 0, 0);
    house.Block({.9f, 2.15f, .18f}, Bright(seed).Darker(.15f), 0).At(-1.2f, 0, 0);
    house.Panel({.6f, .9f}, 0xc8f0ff).FadingTo(0x62b0f0).At(-1.2f, 1.5f, .1f).Glowing(.6f);
    house.Add(AwningShape({.stripe = Bright(seed)})).At(0, 2.95f, 0);
    house.Cylinder(.42f, .1f, kWhite).Sides(16).Turned(90, 0, 0).At(0, 3.3f, .1f);
    Object& shop = Place(parent, "Shop", house, placement);
    // The disc fills z = .1 to .2 once it is turned to face +z, so the emoji sits just clear of
    // it.
    Decal(shop, kTrades[pick % std::size(kTrades)], .6f, {.at = {0, 3.3f, .22f}});
    return shop;
}

Object& Awning(Object& parent, const Placement& placement, const AwningOptions& options) {
    return PlaceBackdrop(parent, "Awning", AwningShape(options), placement);
}

Object& Skyline(Object& parent, const Placement& placement, float length) {
    constexpr float kPitch = 5;
    Shape towers;
    for (int tower = 0; tower * kPitch < length; ++tower) {
        const float height = 10 + 12 * Scatter(tower);
        // Half a pitch centres the row when length is a multiple of kPitch: 60 m gives 12 towers,
        // from x = -27.5 to 27.5.
        const Vec3 foot((tower + .5f) * kPitch - length / 2, 0, -3 * Scatter(tower + 70));
        towers.Block({4.5f, height, 4}, Paint(0x9fb8f0).Mixed(Bright(tower), .22f), 0)
            .At(foot - Vec3(0, 0, 2))
            .Glowing(.5f);
        towers.Panel({.7f, .9f}, 0xf0f8ff).At(foot + Vec3(-1.3f, 2, .1f)).Repeat(3, {1.3f, 0, 0});
        // Repeats the row of lights just added, not the tower. A 10 m tower gets 5 - 1 = 4 rows,
        // the last at 2 + 3 * 1.9 = 7.7 m, which keeps them below the roof.
        towers.Repeat(static_cast<int>(height / 1.9f) - 1, {0, 1.9f, 0}).Glowing(.8f);
    }
    return PlaceBackdrop(parent, "Skyline", towers, placement);
}

Object& Car(Object& parent, const Placement& placement, Paint color) {
    constexpr Paint kWindow = 0x8fd0f8;
    Shape car;
    car.Block({1.6f, .62f, 3.4f}, color, .25f).At(0, .24f, 0).Glossy(.7f);
    // The whole cabin is one block of glass. The roof and the slightly wider band below are laid
    // over it in the body colour, which leaves the windows showing.
    car.Block({1.4f, .8f, 1.85f}, kWindow, .28f).At(0, .62f, -.2f).Glossy(.8f);
    car.Block({1.36f, .16f, 1.7f}, color, .08f).At(0, 1.3f, -.2f).Glossy(.7f);
    car.Block({1.43f, .6f, .12f}, color, .03f).At(0, .76f, -.2f);
    // One wheel mirrored twice makes four. The axle height equals the radius, so the tyres touch y
    // = 0.
    car.Cylinder(.33f, .24f, kIron, .07f)
        .Sides(16)
        .Turned(0, 0, -90)
        .At(.6f, .33f, 1.05f)
        .MirrorX()
        .MirrorZ();
    car.Ball({.04f, .17f, .17f}, kSteel).Sides(10).At(.84f, .33f, 1.05f).MirrorX().MirrorZ().Glossy();
    car.Ball({.15f, .12f, .08f}, kLampLight).Sides(10).At(.48f, .62f, 1.65f).MirrorX().Glowing(.8f);
    car.Box({.26f, .12f, .1f}, 0xf02848).At(.46f, .62f, -1.66f).MirrorX().Glowing(.5f);
    car.Box({1.45f, .13f, .16f}, kSteel, .02f).At(0, .36f, 1.66f).MirrorZ().Glossy();
    return Place(parent, "Car", car, placement);
}

Object& Hydrant(Object& parent, const Placement& placement) {
    constexpr Paint kRed = 0xf5484a;
    Shape hydrant;
    hydrant.Cylinder(.11f, .5f, kRed).Glossy(.5f);
    hydrant.Cylinder(.145f, .05f, kRed.Darker()).Repeat(2, {0, .45f, 0});
    hydrant.Ball(.11f, kRed).At(0, .51f, 0).Glossy(.5f);
    hydrant.Rod({-.17f, .33f, 0}, {.17f, .33f, 0}, .048f, kGold).Glossy();
    return Place(parent, "Hydrant", hydrant, placement);
}

Object& LitterBin(Object& parent, const Placement& placement) {
    constexpr Paint kGreen = 0x2fa890;
    Shape bin;
    bin.Cone(.21f, .27f, .76f, kGreen).Sides(14).Glossy(.3f);
    bin.Ring(.265f, .03f, kGreen.Lighter()).Sides(14).At(0, .77f, 0);
    // A dark disc on top of the solid cone passes for the open mouth, and the rim covers its edge.
    bin.Cylinder(.24f, .01f, kIron.Darker(.5f)).Sides(14).At(0, .76f, 0);
    return Place(parent, "LitterBin", bin, placement);
}

}  // namespace art
