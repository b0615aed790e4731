/*
 * Builds furnishings and decorations for rooms out of simple solids, panels and lofted surfaces.
 * Each builder collects its parts in a Shape around a local origin, such as the foot, the wall or
 * the hinge, and then places it under the parent as a named object. Modifiers act on the part
 * added last and apply in the order written, so swapping a turn, a move or a mirror gives another
 * result. Lamps add their halos after placing, because a halo hangs on the placed object.
 */
#include "content/art/props/decor.h"

namespace art {
namespace {

using engine::Object;
using namespace paint;

// Half the pane's width and also the radius of its arch. With the straight sides ending at
// `kArchFoot`, the glass is .68 + .46 = 1.14 high.
constexpr float kPaneRadius = .46f;
constexpr float kArchFoot = .68f;

// Its height is 1.45 times the radius, and the lamps put their halos about halfway up: for the
// floor lamp, 1.38 + .23 * 1.45 / 2 is roughly 1.54.
Shape Lampshade(float radius) {
    Shape shade;
    shade.Cone(radius, radius * .55f, radius * 1.45f, kLampLight).FadingTo(0xfff8dc).Glowing(.85f);
    return shade;
}

void AddLeaf(Shape& plant, int index) {
    constexpr Paint kGreens[] = {0x3cb454, 0x62cc52, 0x2fa05a};
    // Later leaves reach further out and stay lower: the first has reach .12 and height .72, the
    // thirteenth .468 and .24.
    const float reach = .12f + index * .029f;
    const float height = .72f - index * .04f;
    // `v` runs from the stem to the tip and `u` round the blade. The middle line rises with a sine
    // that peaks near v = .87, so the tip droops slightly.
    const auto blade = [&](float u, float v) {
        // Widest at about v = .63. At the tip rounding can take the sine just below zero, and
        // `pow` with a fractional exponent would then give NaN, hence the lower bound.
        const float swell = std::max(std::sin(kHalfTurn * v * std::sqrt(v)), 0.0f);
        const float width = .075f * std::pow(swell, .8f) + .004f * (1 - v);
        // The direction of the middle line, from the derivatives of its height and reach. The
        // cross-section is set square to it and flattened to .18 of its width.
        const Vec3 along = glm::normalize(Vec3(0, 1.8f * std::cos(v * 1.8f) * height, reach * v * 2));
        const Vec3 round = OnCircle(u * kFullTurn, width);
        return Vec3(round.x, std::sin(v * 1.8f) * height, reach * v * v) +
               Vec3(0, -along.z, along.y) * round.z * .18f;
    };
    plant.Loft(4, 8, blade, kGreens[index % 3]).Turned(0, index * kGoldenAngle, 0).At(0, .27f, 0).Glossy(.3f);
}

// The layers stand a few millimetres apart in depth, with the sky at 0, the houses at .004 and
// their lit panes at .008, because flat panels at one depth would flicker through each other.
Shape WindowView(View view) {
    const bool dusk = view == View::Dusk;
    const Paint horizon = dusk ? 0xffc08a : 0xe4f6ff, middle = dusk ? 0xd873c0 : 0x9fdcff,
                zenith = dusk ? 0x4a3fb0 : 0x58b4f8;
    // Starts at .5, where the panel below ends, and in the colour that panel fades to, so no seam
    // shows. The upper edge follows the arch.
    const auto upperSky = [](float u, float v) {
        const float x = -std::cos(u * kHalfTurn) * kPaneRadius;
        return Vec3(x, glm::mix(.5f, kArchFoot + std::sin(u * kHalfTurn) * kPaneRadius, v), 0);
    };
    Shape outside;
    outside.Panel({kPaneRadius * 2, .5f}, horizon).FadingTo(middle).At(0, .25f, 0);
    outside.Loft(12, 1, upperSky, middle).FadingTo(zenith);
    // A disc that shrinks to a point in its middle. It is made lying flat, so the next statement
    // turns it upright.
    outside.Loft(
        20, 1, [](float u, float v) { return OnCircle(u * kFullTurn, .07f * (1 - v)); },
        dusk ? 0xfff4c8 : 0xffe566);
    outside.Turned(90, 0, 0).At(-.2f, .88f, .005f);
    for (int house = 0; house < 7; ++house) {
        const float height = .16f + .2f * Scatter(house + 3);
        // Seven houses .12 wide at steps of .128 leave narrow gaps and end at .444, inside the
        // pane's .46.
        const float x = (house - 3) * .128f;
        const Paint wall = Paint(dusk ? 0x7a4fb0 : 0x8fb4e8).Darker(house % 2 * .15f);
        outside.Panel({.12f, height}, wall).At(x, height / 2, .004f);
        // Mirrored before it is moved to the house, so that the pair lies either side of the
        // house's own middle and not the whole view's.
        outside.Panel({.022f, .03f}, dusk ? 0xffe38a : 0xeaf6ff).At(.026f, .06f, .008f).MirrorX().At(x, 0, 0);
        // Rounding down keeps the top row under the roof: a house .3 high gets 3 rows, the highest
        // centred at .06 + 2 * .07 = .2.
        outside.Repeat(static_cast<int>((height - .02f) / .075f), {0, .07f, 0});
    }
    for (int speck = 0; speck < (dusk ? 12 : 3); ++speck) {
        if (dusk) {
            outside.Panel({.013f, .013f}, kWhite)
                .Turned(0, 0, 45)
                .At(Scatter(speck) * .7f - .35f, .55f + Scatter(speck + 40) * .4f, .003f);
        } else {
            outside.Ball({.07f, speck == 1 ? .06f : .04f, .003f}, kWhite)
                .At(.13f + speck * .07f, speck == 1 ? .56f : .54f, .004f);
        }
    }
    return outside;
}

}  // namespace

Object& PottedPlant(Object& parent, const Placement& placement, Paint pot) {
    Shape plant;
    plant.Lathe({{.1f, 0}, {.15f, .08f}, {.17f, .2f}, {.15f, .3f}}, pot).Glossy(.4f);
    plant.Ring(.155f, .022f, pot).At(0, .3f, 0).Glossy(.4f);
    // The soil closes the open pot just below its rim, at the height where the leaves start.
    plant.Cylinder(.15f, .02f, 0x5a3828).At(0, .27f, 0).Sides(10);
    for (int leaf = 0; leaf < 13; ++leaf) AddLeaf(plant, leaf);
    return Place(parent, "Plant", plant, placement);
}

Object& FloorLamp(Object& parent, const Placement& placement) {
    Shape lamp;
    lamp.Lathe({{.17f, 0}, {.13f, .03f}, {.03f, .06f}, {.015f, .14f}}, kGold).Glossy();
    lamp.Cylinder(.015f, 1.4f, kGold).Glossy();
    lamp.Add(Lampshade(.23f)).At(0, 1.38f, 0);
    Object& placed = Place(parent, "FloorLamp", lamp, placement);
    Halo(placed, {0, 1.54f, .05f}, 1.1f);
    return placed;
}

Object& TableLamp(Object& parent, const Placement& placement, Paint foot) {
    Shape lamp;
    lamp.Lathe({{.05f, 0}, {.085f, .08f}, {.04f, .18f}, {.015f, .26f}}, foot).Glossy();
    lamp.Add(Lampshade(.14f)).At(0, .24f, 0);
    Object& placed = Place(parent, "TableLamp", lamp, placement);
    Halo(placed, {0, .34f, .03f}, .65f);
    return placed;
}

Object& WallLamp(Object& parent, const Placement& placement) {
    Shape lamp;
    lamp.Ball({.045f, .075f, .025f}, kGold).Glossy();
    lamp.Tube({{0, 0, 0, .011f}, {0, -.05f, .08f, .011f}, {0, -.02f, .15f, .011f}, {0, .08f, .16f, .011f}},
              kGold)
        .Glossy();
    // The shade sits over the end of the curved arm, which rises to .08 inside it.
    lamp.Add(Lampshade(.115f)).At(0, .06f, .16f);
    Object& placed = Place(parent, "WallLamp", lamp, placement);
    Halo(placed, {0, .14f, .2f}, .8f);
    return placed;
}

// The origin is at the shade's lower rim, not at the ceiling: the cord runs from .12 up to `drop`
// + .12. The shade is a thin open surface, so it needs both sides to be seen from below.
Object& PendantLamp(Object& parent, const Placement& placement, float drop, Paint shade) {
    constexpr float kRadius = .2f;
    Shape lamp;
    lamp.Cylinder(.006f, drop, kIron).At(0, .12f, 0);
    lamp.Lathe({{kRadius, 0}, {kRadius * .8f, .06f}, {kRadius * .35f, .12f}, {.02f, .14f}}, shade)
        .Glossy()
        .TwoSided();
    lamp.Ball(.06f, kLampLight).Glowing().At(0, .02f, 0);
    Object& placed = Place(parent, "PendantLamp", lamp, placement);
    Halo(placed, {0, -.02f, 0}, .9f);
    return placed;
}

// `colors` must not be empty, since the lights cycle through it by a remainder of its size.
Object& LightingTruss(Object& parent, const Placement& placement, float length,
                      std::span<const Paint> colors) {
    constexpr float kSpacing = .8f;
    // Down and towards the room, so that the lenses show.
    constexpr float kTowardsRoom = -50;
    constexpr float kOutwards = 40;
    constexpr float kLensDrop = .36f;
    Shape truss;
    for (const float side : {-.09f, .09f}) {
        truss.Rod({-length / 2, 0, side}, {length / 2, 0, side}, .022f, kSteel).Glossy(.7f);
    }
    truss.Rod({0, 0, -.09f}, {.16f, 0, .09f}, .01f, kSteel)
        .At(-length / 2, 0, 0)
        .Repeat(static_cast<int>(length / .16f), {.16f, 0, 0});
    // A truss shorter than the spacing still gets one light. One of length 2 gets 2.
    const int lights = std::max(static_cast<int>(length / kSpacing), 1);
    std::vector<std::pair<Vec3, Paint>> lenses;
    for (int index = 0; index < lights; ++index) {
        // The lights sit in the middle of equal sections: two of them give -.25 and .25, so on a
        // truss of length 2 they hang .5 either side of the centre and fan out by 10 degrees each
        // way.
        const float along = (static_cast<float>(index) + .5f) / static_cast<float>(lights) - .5f;
        const Paint color = colors[static_cast<std::size_t>(index) % colors.size()];
        const Vec3 turn{kTowardsRoom, 0, along * kOutwards};
        Shape spot;
        spot.Rod({0, 0, 0}, {0, -.12f, 0}, .014f, kIron);
        spot.Cone(.09f, .13f, .24f, kIron).Glossy().Turned(180, 0, 0).At(0, -.12f, 0);
        spot.Cylinder(.115f, .012f, color.Lighter(.4f)).Glowing().At(0, -kLensDrop, 0);
        truss.Add(spot).Turned(turn.x, turn.y, turn.z).At(along * length, 0, 0);
        // Repeats the spot's turn and move, because the halo is not part of the shape. It sits .02
        // beyond the lens, so a change to the spot's pose must be made here too.
        const Vec3 lens = engine::FromEuler(turn) * Vec3(0, -kLensDrop - .02f, 0);
        lenses.emplace_back(lens + Vec3(along * length, 0, 0), color);
    }
    Object& placed = Place(parent, "LightingTruss", truss, placement);
    for (const auto& [at, color] : lenses) Halo(placed, at, .7f, color);
    return placed;
}

Object& Rug(Object& parent, const Placement& placement, float radius, Paint color) {
    constexpr Paint kThread = 0xffd9a0;
    Shape rug;
    rug.Cylinder(radius, .012f, color, .005f).Sides(48).Glossy(0);
    // Lies .003 above the rug's top, like the diamonds below, so that the pattern is not buried in
    // it.
    rug.Loft(
        48, 1, [&](float u, float v) { return OnCircle(u * kFullTurn, radius * (.925f - .025f * v), .015f); },
        kThread);
    rug.Panel({.04f, .04f}, kThread).Turned(-90, 45, 0).At(0, .015f, radius * .83f).Around(36);
    return PlaceBackdrop(parent, "Rug", rug, placement);
}

Object& Cushion(Object& parent, const Placement& placement, Paint color) {
    // One half of the cushion; mirroring supplies the other. The thickness falls to zero along all
    // four edges, so the halves meet in a seam.
    const auto side = [](float u, float v) {
        const Vec2 across(-std::cos(u * kHalfTurn), -std::cos(v * kHalfTurn));
        const Vec2 fullness = 1.0f - across * across;
        // Draws the middle of each edge in by a tenth and leaves the corners: an edge's middle
        // lies at .18 and a corner at .2 on both axes, which gives the corners their points.
        const Vec2 pinched = across * (1.0f - .1f * Vec2(fullness.y, fullness.x));
        return Vec3(pinched * .2f, .09f * std::sqrt(std::abs(fullness.x * fullness.y)));
    };
    Shape cushion;
    cushion.Loft(8, 8, side, color).At(0, .19f, 0).MirrorZ();
    cushion.Ball({.025f, .025f, .01f}, color.Lighter(.6f)).At(0, .19f, .088f).MirrorZ();
    return Place(parent, "Cushion", cushion, placement);
}

Object& Balloons(Object& parent, const Placement& placement, int firstColor) {
    Shape bunch;
    bunch.Cone(.06f, .03f, .07f, kGold).Glossy();
    for (int balloon = 0; balloon < 3; ++balloon) {
        // The knots stand a third of a turn apart and .14 higher each time, at 1.25, 1.39 and
        // 1.53, which staggers the balloons.
        const Vec3 knot = OnCircle(balloon * kFullTurn / 3 + .5f, .17f, 1.25f + balloon * .14f);
        bunch.Rod({0, .05f, 0}, knot, .004f, kWhite);
        bunch
            .Lathe({{0, 0}, {.1f, .09f}, {.16f, .22f}, {.12f, .34f}, {0, .39f}}, Bright(firstColor + balloon))
            .At(knot)
            .Glossy(.8f);
    }
    return Place(parent, "Balloons", bunch, placement);
}

Object& Bunting(Object& parent, const Placement& placement, float length) {
    // A parabola that sags by a tenth of the length at its middle: .3 for a length of 3. The
    // origin lies midway between the two ends.
    const auto onString = [&](float t) { return Vec3((t - .5f) * length, -length * .4f * t * (1 - t), 0); };
    const int flags = std::max(static_cast<int>(length / .24f), 2);
    Shape bunting;
    bunting.Tube({{onString(0), .006f},
                  {onString(.25f), .006f},
                  {onString(.5f), .006f},
                  {onString(.75f), .006f},
                  {onString(1), .006f}},
                 kWhite);
    for (int flag = 0; flag < flags; ++flag) {
        const float t = (flag + .5f) / flags;
        bunting.Extrusion({{-.09f, 0}, {0, -.2f}, {.09f, 0}}, .006f, Bright(flag))
            .Turned(0, 0, (t - .5f) * 44)
            .At(onString(t));
    }
    return PlaceBackdrop(parent, "Bunting", bunting, placement);
}

Object& Speaker(Object& parent, const Placement& placement) {
    constexpr float kDepth = .4f;
    const Vec3 lowestCone(0, .3f, kDepth / 2);
    const Vec3 coneSpacing(0, .45f, 0);
    Shape speaker;
    speaker.Block({.56f, 1.5f, kDepth}, 0x32285a, .03f);
    // The rings end up at heights .3, .75 and 1.2 on the front face, and the domes below use the
    // same start and spacing to stay centred in them.
    speaker.Ring(.17f, .022f, 0x50e0e8).Turned(90, 0, 0).At(lowestCone).Glowing().Repeat(3, coneSpacing);
    speaker.Ball({.07f, .07f, .03f}, kSteel).At(lowestCone).Repeat(3, coneSpacing);
    return Place(parent, "Speaker", speaker, placement);
}

Object& MirrorBall(Object& parent, const Placement& placement) {
    constexpr float kRadius = .2f;
    Shape ball;
    ball.Ball(kRadius, 0x8078b8);
    ball.Rod({0, 0, 0}, {0, 3, 0}, .008f, kSteel);
    // Bands of square facets, fewer towards the poles.
    for (int band = -3; band <= 3; ++band) {
        // 16 facets in the three middle bands, then 13 and 10, as the circles shrink.
        const int facets = 16 - 3 * std::max(0, std::abs(band) - 1);
        for (int facet = 0; facet < facets; ++facet) {
            // The 7 keeps the colour index positive in the lowest band. Moving the facet out
            // before turning it swings it round the ball's centre, facing outwards.
            ball.Panel(Vec2(.068f), Bright(7 + facet * 3 + band).Lighter(.7f))
                .At(0, 0, kRadius + .003f)
                .Turned(22.0f * static_cast<float>(band), 360.0f * static_cast<float>(facet) / facets, 0)
                .Glowing(.6f);
        }
    }
    return PlaceBackdrop(parent, "MirrorBall", ball, placement);
}

Object& Picture(Object& parent, std::string_view emoji, const Placement& placement, Paint mount) {
    Shape frame;
    frame.Box({.28f, .32f, .04f}, kGold, .018f).At(0, 0, .02f).Glossy(.5f);
    frame.Panel({.22f, .26f}, mount).At(0, 0, .043f);
    Object& picture = Place(parent, "Picture", frame, placement);
    // The decal lies in front of the mount at .043, which itself lies in front of the frame's face
    // at .04.
    Decal(picture, emoji, .22f, {.at = {0, 0, .048f}});
    return picture;
}

Object& WallClock(Object& parent, const Placement& placement) {
    Shape clock;
    clock.Cylinder(.19f, .03f, kWhite).Turned(90, 0, 0);
    clock.Ring(.19f, .022f, 0xff5c7a).Turned(90, 0, 0).At(0, 0, .025f).Glossy();
    for (float hour = 0; hour < 12; ++hour)
        clock.Panel({.012f, .026f}, kIron).At(0, .14f, .033f).Turned(0, 0, hour * 30);
    clock.Rod({0, 0, .036f}, {.07f, .05f, .036f}, .009f, kIron);
    clock.Rod({0, 0, .036f}, {-.1f, .07f, .036f}, .007f, kIron);
    return Place(parent, "Clock", clock, placement);
}

Object& ArchedWindow(Object& parent, const Placement& placement, View view) {
    std::vector<Vec4> arch;
    // Seventeen points on a half circle of .47. The tube is .035 thick to each side, so it covers
    // the edge of the pane at .46.
    for (float step = 0; step <= 16; ++step) {
        const float angle = step / 16 * kHalfTurn;
        arch.emplace_back(std::cos(angle) * .47f, kArchFoot + std::sin(angle) * .47f, .03f, .035f);
    }
    Shape window;
    window.Add(WindowView(view)).At(0, 0, .015f).Glowing().Glossy(0);
    window.Tube(arch, kCream).Sides(6);
    window.Cylinder(.035f, kArchFoot + .02f, kCream).At(.47f, 0, .03f).MirrorX();
    window.Block({.025f, 1.15f, .03f}, kCream, 0).At(0, 0, .03f);
    window.Box({.92f, .025f, .03f}, kCream, 0).At(0, kArchFoot, .03f);
    window.Box({1.1f, .06f, .14f}, kCream, .025f).At(0, -.02f, .06f);
    return PlaceBackdrop(parent, "Window", window, placement);
}

Object& Curtains(Object& parent, const Placement& placement, Paint color) {
    constexpr float kRail = 1.55f;
    const auto drape = [](float u, float v) {
        const float y = glm::mix(-.33f, kRail, v);
        // The outer edge stays at x = .7 and only the inner one moves. The drape is .4 wide at the
        // rail, about .13 where it is tied and .2 at the bottom.
        const float width = .13f + .27f * std::pow(Ramp(.17f, kRail, y), .7f) + .07f * Ramp(.2f, -.33f, y);
        return Vec3(.7f - (1 - u) * width, y, .14f + .028f * std::sin(u * 4 * kFullTurn));
    };
    Shape curtains;
    curtains.Loft(24, 8, drape, color).MirrorX();
    // Set where the drape is narrowest: from .57 to .7 the middle is .635.
    curtains.Ring(.075f, .015f, kGold)
        .Scaled({1, 1, .7f})
        .Turned(0, 0, -14)
        .At(.635f, .18f, .14f)
        .MirrorX()
        .Glossy();
    curtains.Rod({-.78f, kRail, .16f}, {.78f, kRail, .16f}, .022f, kGold).Glossy();
    curtains.Ball(.04f, kGold).Sides(7).At(.79f, kRail, .16f).MirrorX().Glossy();
    return Place(parent, "Curtains", curtains, placement);
}

Doorway Door(Object& parent, const Placement& placement, Paint color, bool onSolidWall) {
    constexpr float kHeight = 2.15f;
    Shape frame;
    frame.Block({.1f, kHeight + .05f, .16f}, kCream, .02f).At(.55f, 0, .08f).MirrorX();
    frame.Box({1.28f, .12f, .19f}, kCream, .025f).At(0, kHeight + .05f, .09f);
    // Without a hole in the wall, this panel fills the frame. At .07 it stays behind the leaf,
    // whose back is at .085.
    if (onSolidWall)
        frame.Panel({1, kHeight}, 0x5a3c78).FadingTo(0x2a1848).At(0, kHeight / 2, .07f).Glowing();
    Shape leaf;
    // The leaf extends from x = 0 to 1 and is placed at -.5, so its origin is the hinge and
    // turning the returned object swings the door.
    leaf.Block({1, kHeight - .01f, .05f}, color).At(.5f, 0, 0);
    // Thicker than the leaf, so the panels stand out on both faces. The two repeats multiply into
    // four.
    leaf.Box({.3f, .72f, .075f}, color.Lighter(.18f))
        .At(.3f, .58f, 0)
        .Repeat(2, {.4f, 0, 0})
        .Repeat(2, {0, .98f, 0});
    leaf.Ball(.04f, kGold).At(.9f, 1.06f, .06f).MirrorZ().Glossy(.8f);
    Object& placed = Place(parent, "Door", frame, placement);
    return {placed, Place(placed, "Leaf", leaf, {.at = {-.5f, 0, .11f}})};
}

}  // namespace art
