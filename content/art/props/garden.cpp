/*
 * Builds plants and outdoor fittings, each as one Shape that is filled with parts and handed to
 * Place, or to PlaceBackdrop for the cloud. Some forms are nested: a finished Shape is added to
 * another, and the calls that follow move it as a whole. Turned takes degrees, whereas OnCircle
 * and the sines and cosines take radians, so angles are converted where they cross over. Variation
 * comes from Scatter and Bright on an index or a seed.
 */
#include "content/art/props/garden.h"

#include "content/art/props/furniture.h"

namespace art {
namespace {

using engine::Object;
using namespace paint;

// A ball of leaves, sunlit on top.
Shape& AddFoliage(Shape& shape, float radius, Paint leaves) {
    return shape.Ball({radius, radius * .88f, radius}, leaves.Darker(.14f))
        .FadingTo(leaves.Mixed(0xfff8b0, .25f))
        .Sides(12);
}

Shape Daisy(Paint petals) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 15; ++corner) {
        // Every third corner is drawn in to .035 and the two between stay at .075, so 15 corners
        // make five blunt petals.
        const Vec3 point = OnCircle(kFullTurn * corner / 15, corner % 3 == 0 ? .035f : .075f);
        outline.emplace_back(point.x, point.z);
    }
    Shape daisy;
    daisy.Extrusion(outline, .012f, petals).Turned(-90, 0, 0);
    daisy.Ball({.028f, .018f, .028f}, 0xffe566).Sides(6).At(0, .008f, 0);
    return daisy;
}

Shape PalmCrown(Fronds fronds) {
    Shape crown;
    switch (fronds) {
        case Fronds::Puffed:
            // At comes first here, so the turn tilts the leaf about the crown's centre and lowers
            // its tip; Around then spreads the copies.
            crown.Ball({.17f, .03f, .55f}, 0x2fb060).At(0, 0, .5f).Turned(22, 0, 0).Around(7);
            crown.Ball({.14f, .03f, .42f}, 0x68d058).At(0, 0, .38f).Turned(-14, 25, 0).Around(5);
            break;
        case Fronds::Drooping:
            // Scaling y to .45 flattens the round tube into a leaf and lowers the arch as well:
            // its peak goes from .5 to .225 and its tip from -.7 to -.315.
            crown.Tube({{0, 0, 0, .03f}, {.45f, .5f, 0, .2f}, {.9f, .1f, 0, .15f}, {1.1f, -.7f, 0, 0}}, kLeaf)
                .Scaled({1, .45f, 1})
                .Around(7);
            break;
        case Fronds::Feathered: {
            const auto frond = [](float u, float v) {
                // The sine starts at .1 of a half turn, which leaves the base .185 wide, swells to
                // .6 at about v = .44 and closes to a point at v = 1. With two steps across, the
                // middle line becomes a rib from which both edges fall away.
                const float across = (u - .5f) * .6f * std::sin((.1f + .9f * v) * kHalfTurn);
                return Vec3(across, v * (1.3f - 1.7f * v) - .5f * std::abs(across), v * 1.4f);
            };
            crown.Loft(2, 6, frond, 0x38a860).FadingTo(0x8fdc58).TwoSided().Around(8);
            break;
        }
    }
    crown.Ball(.09f, 0x7a4628).At(.11f, -.1f, 0).Around(3);
    return crown;
}

}  // namespace

Object& Tree(Object& parent, const Placement& placement, Paint leaves) {
    Shape tree;
    tree.Lathe({{.24f, 0}, {.15f, .5f}, {.12f, 2.1f}}, 0x9a6040).Sides(8);
    AddFoliage(tree, .72f, leaves).At(0, 2.25f, .55f).Around(4);
    AddFoliage(tree, .85f, leaves.Lighter(.06f)).At(0, 2.9f, 0);
    return Place(parent, "Tree", tree, placement);
}

Object& Bush(Object& parent, const Placement& placement, bool inFlower) {
    Shape bush;
    AddFoliage(bush, .45f, 0x3cb45c).At(0, .32f, 0);
    AddFoliage(bush, .33f, 0x3cb45c).At(.42f, .22f, .04f).MirrorX();
    for (int bloom = 0; inFlower && bloom < 9; ++bloom) {
        const float rise = .15f + bloom * .13f;
        // Keeps the blooms on the surface of the main ball: .45 and .39 follow its radii and .32
        // is its centre. rise climbs from .15 to 1.19 radians while the golden angle turns, so
        // they spiral upwards without lining up.
        const Vec3 onTop =
            OnCircle(glm::radians(bloom * kGoldenAngle), std::cos(rise) * .45f, .32f + std::sin(rise) * .39f);
        bush.Ball(.05f, bloom % 2 == 0 ? kBlossom : kCream).Sides(6).At(onTop);
    }
    return Place(parent, "Bush", bush, placement);
}

Object& Hedge(Object& parent, const Placement& placement, float length) {
    Shape hedge;
    // Sunk by .15, which leaves .8 above the ground and hides most of the rounded lower edge.
    hedge.Block({length, .95f, .6f}, 0x2f9a58, .18f).FadingTo(0x62cc5c).At(0, -.15f, 0);
    return Place(parent, "Hedge", hedge, placement);
}

Object& Flowers(Object& parent, const Placement& placement, int seed) {
    Shape patch;
    for (int flower = 0; flower < 5; ++flower) {
        const float turn = (seed + flower) * kGoldenAngle;
        const float height = .16f + .14f * Scatter(seed * 7 + flower);
        const float reach = .14f * std::sqrt(flower + .3f);
        Shape plant;
        plant.Tube({{0, 0, -.04f, .01f}, {0, height, 0, .007f}}, 0x2f9a58).Sides(3);
        plant.Add(Daisy(flower % 2 == 0 ? Bright(seed) : kWhite)).Turned(22, 0, 0).At(0, height, 0);
        // Moved out along z first and then swung round the patch, so the daisy's forward tilt
        // becomes an outward one. Turning first would leave the five in one line.
        patch.Add(plant).At(0, 0, reach).Turned(0, turn, 0);
    }
    patch.Ball({.24f, .08f, .24f}, 0x3cb45c).Sides(8);
    return Place(parent, "Flowers", patch, placement);
}

Object& Cloud(Object& parent, const Placement& placement) {
    Shape puffs;
    puffs.Ball({1.3f, 1.1f, 1}, 0xe4eeff).FadingTo(kWhite).At(-.3f, .4f, 0);
    puffs.Ball({1, .8f, .9f}, 0xe4eeff).FadingTo(kWhite).At(.95f, .2f, 0);
    puffs.Ball({1, .55f, .8f}, 0xe4eeff).FadingTo(kWhite).At(1.6f, -.1f, 0).MirrorX();
    // Adding the puffs to an outer Shape lets one Sides and one Glowing apply to all of them, not
    // just to the last.
    return PlaceBackdrop(parent, "Cloud", Shape().Add(puffs).Sides(14).Glowing(.9f), placement);
}

Object& Bench(Object& parent, const Placement& placement, Paint color, int seats) {
    const float length = seats * kSeatSpacing;
    const float end = length / 2 - .08f;
    Shape bench;
    bench.Box({length, .045f, .13f}, color, .02f).At(0, kSeatHeight - .022f, -.1f).Repeat(3, {0, 0, .145f});
    // Repeated before the turn, so the three slats lean as one plane instead of each tilting in an
    // upright stack.
    bench.Box({length, .13f, .04f}, color, .018f)
        .Repeat(3, {0, .15f, 0})
        .Turned(-10, 0, 0)
        .At(0, .62f, -.19f);
    bench.Tube({{end, 0, -.26f, .028f}, {end, .42f, -.19f, .028f}, {end, .96f, -.29f, .022f}}, kIron)
        .MirrorX();
    bench
        .Tube({{end, 0, .24f, .028f},
               {end, .3f, .21f, .028f},
               {end, .41f, .12f, .028f},
               {end, .41f, -.19f, .028f}},
              kIron)
        .MirrorX();
    return Place(parent, "Bench", bench, placement);
}

Object& LampPost(Object& parent, const Placement& placement) {
    Shape post;
    post.Lathe({{.15f, 0}, {.1f, .15f}, {.075f, .5f}, {.04f, .7f}}, kIron).Sides(10).Glossy(.4f);
    post.Cylinder(.04f, 2.6f, kIron).Sides(8).Glossy(.4f);
    post.Cone(.1f, .17f, .32f, kLampLight).Sides(6).At(0, 2.6f, 0).Glowing(.9f);
    post.Cone(.23f, .02f, .17f, kIron).Sides(6).At(0, 2.92f, 0);
    post.Cone(.04f, .12f, .08f, kIron).Sides(6).At(0, 2.53f, 0);
    return Place(parent, "LampPost", post, placement);
}

Object& Fence(Object& parent, const Placement& placement, float length) {
    // At least two, because the spacing divides by pickets - 1. A length of 3 gives 12 pickets
    // about .273 apart, the outer ones centred on the ends of the rails.
    const int pickets = std::max(static_cast<int>(length / .24f), 2);
    Shape fence;
    fence.Extrusion({{-.06f, 0}, {.06f, 0}, {.06f, .76f}, {0, .86f}, {-.06f, .76f}}, .03f, kWhite);
    fence.At(-length / 2, 0, 0).Repeat(pickets, {length / (pickets - 1), 0, 0});
    fence.Box({length, .07f, .03f}, kCream, 0).At(0, .22f, -.03f).Repeat(2, {0, .38f, 0});
    return Place(parent, "Fence", fence, placement);
}

Object& FlowerArch(Object& parent, const Placement& placement) {
    constexpr Paint kBlooms[] = {0xff7fa8, 0xfff0f4, 0xffb8d0, 0x52c060};
    const std::vector<Vec4> half = {{1.1f, 0, 0, .05f},     {1.1f, .8f, 0, .05f},   {1.1f, 1.55f, 0, .05f},
                                    {.95f, 2.15f, 0, .05f}, {.55f, 2.55f, 0, .05f}, {0, 2.68f, 0, .05f}};
    Shape arch;
    arch.Tube(half, kWhite).MirrorX();
    arch.Cone(.15f, .2f, .3f, kCream).At(1.1f, 0, 0).MirrorX();
    for (int bloom = 0; bloom < 34; ++bloom) {
        const Vec3 offset = Vec3(Scatter(bloom), Scatter(bloom + 50), Scatter(bloom + 90)) * .18f - .09f;
        arch.Ball(.08f + .05f * Scatter(bloom + 7), kBlooms[bloom % 4]).Sides(9);
        // Blooms follow the same points as the tube, from .1, clear of the foot, to .992, just
        // short of the top. Vec3 drops the radius held in the fourth component.
        arch.At(Vec3(CurveAt(half, .1f + bloom / 37.0f)) + offset).MirrorX();
    }
    return Place(parent, "FlowerArch", arch, placement);
}

Object& Fountain(Object& parent, const Placement& placement) {
    constexpr Paint kStone = 0xf0e4ec, kWater = 0x62d0f8;
    Shape fountain;
    fountain.Cylinder(1.15f, .32f, kStone.Darker(.1f));
    fountain.Ring(1.12f, .1f, kStone).At(0, .35f, 0);
    fountain.Cylinder(1.05f, .02f, kWater).At(0, .32f, 0).Glossy(.8f).Glowing(.3f);
    fountain.Lathe({{.3f, .3f}, {.13f, .55f}, {.14f, .9f}, {.45f, 1.05f}, {.56f, 1.2f}}, kStone);
    fountain.Cylinder(.54f, .02f, kWater).At(0, 1.17f, 0).Glowing(.3f);
    fountain.Tube({{0, 1.2f, 0, .03f},
                   {0, 1.7f, .15f, .035f},
                   {0, 1.6f, .5f, .035f},
                   {0, 1, .74f, .03f},
                   {0, .33f, .82f, .02f}},
                  kWater.Lighter(.5f));
    // Acts on the jet alone, the part added last. Its seven copies come down to .33, just under
    // the basin's water surface at .34.
    fountain.Sides(5).Around(7).Glowing(.6f);
    return Place(parent, "Fountain", fountain, placement);
}

Object& Parasol(Object& parent, const Placement& placement, Paint stripe) {
    constexpr int kStripes = 6;
    // One stripe spans 30 degrees, so six of them at steps of 60 leave gaps of the same width,
    // which the white set fills after its turn of 180 / 6 = 30. v runs from the rim at 0 to the
    // peak at 1, where the radius is 0 and the height 2.57.
    const auto gore = [](float u, float v) {
        return OnCircle(u * kHalfTurn / kStripes, 1.1f * std::cos(v * kHalfTurn / 2),
                        2.15f + .42f * v * (2 - v));
    };
    Shape parasol;
    parasol.Cone(.2f, .05f, .1f, kCream);
    parasol.Cylinder(.022f, 2.65f, kCream);
    parasol.Loft(1, 4, gore, stripe).TwoSided().Around(kStripes);
    parasol.Loft(1, 4, gore, kWhite).TwoSided().Turned(0, 180.0f / kStripes, 0).Around(kStripes);
    return Place(parent, "Parasol", parasol, placement);
}

Object& Palm(Object& parent, const Placement& placement, const PalmOptions& options) {
    const Vec3 top(.35f, options.height, 0);
    Shape palm;
    // The middle point is at x = .08, less than half of the lean, so the trunk curves. Its last
    // point and the crown share top, so they stay joined when the height changes.
    palm.Tube({{0, 0, 0, options.girth},
               {.08f, options.height / 2, 0, options.girth * .7f},
               {top.x, top.y, 0, options.girth * .55f}},
              options.trunk);
    palm.Add(PalmCrown(options.fronds)).At(top);
    return Place(parent, "Palm", palm, placement);
}

}  // namespace art
