/*
 * Sculpts eight pieces of footwear from simple solids and returns them as wares, each with a name,
 * a shape and the measures of the box round it. Foot, Shaft and Laces supply parts that several
 * models share, and the rest is added model by model. A modifier such as At or Scaled acts on the
 * part added just before it, so a group is wrapped in a fresh Shape when it has to move or scale
 * as one. Models stand on y = 0, and Shoes collects them in an order that the sorting scene relies
 * on.
 */
#include "content/scenes/puzzles/shoe_sorting/wares.h"

namespace content::wares {
namespace {

using namespace art;

// Dark fill laid over openings so that a solid leg or collar looks hollow.
constexpr Paint kInside = 0x4a2a60;

// A sole, a rounded toe and a heel cup: what most shoes begin with.
Shape Foot(Paint upper, Paint sole) {
    Shape foot;
    foot.Block({1.24f, 0.14f, 0.46f}, sole, 0.065f);
    foot.Ball({0.46f, 0.19f, 0.215f}, upper).At(0.15f, 0.2f, 0).Glossy(0.35f);
    foot.Block({0.62f, 0.36f, 0.42f}, upper, 0.14f).At(-0.29f, 0.07f, 0).Glossy(0.35f);
    return foot;
}

// A boot's leg, open at the top.
Shape Shaft(float height, Paint color, Paint cuff) {
    Shape shaft;
    // Starts at 0.2, inside the foot, and is shortened by as much, so the leg ends exactly at
    // `height`: for 1.05 it runs from 0.2 to 1.05.
    shaft.Cone(0.22f, 0.25f, height - 0.2f, color).At(0, 0.2f, 0).Glossy(0.35f);
    shaft.Ring(0.235f, 0.055f, cuff).Sides(16).At(0, height - 0.02f, 0);
    shaft.Cylinder(0.2f, 0.02f, kInside).At(0, height, 0);
    // The wrapping makes the scale and the shift cover cone, cuff and opening together. The leg
    // gets narrower in z to suit the foot and moves back over the heel.
    return Shape().Add(shaft).Scaled({1.1f, 1, 0.88f}).At(-0.33f, 0, 0);
}

Shape Laces(Vec3 from, Vec3 step, Paint color) {
    Shape laces;
    // The first loop sits at `from` and the next ones follow by `step`, down the slope of the
    // shoe. On the sneaker the second one lands at (0.04, 0.42).
    laces.Ring(0.16f, 0.025f, color)
        .Sides(10)
        .Scaled({0.5f, 1, 1.15f})
        .Turned(0, 0, 62)
        .At(from)
        .Repeat(3, step);
    return laces;
}

Ware Sneaker() {
    constexpr Paint kBlue = 0x2f8cf5;
    Shape shoe = Foot(kBlue, paint::kWhite);
    shoe.Ball({0.36f, 0.2f, 0.195f}, kBlue).Turned(0, 0, -35).At(-0.04f, 0.35f, 0);
    shoe.Ball({0.2f, 0.14f, 0.19f}, paint::kWhite).At(0.43f, 0.18f, 0);
    shoe.Ring(0.16f, 0.05f, paint::kWhite).At(-0.38f, 0.44f, 0);
    shoe.Cylinder(0.14f, 0.02f, kInside).At(-0.38f, 0.43f, 0);
    shoe.Add(Laces({-0.07f, 0.48f, 0}, {0.11f, -0.06f, 0}, paint::kWhite));
    // The order of the modifiers counts: the cylinder stands on its base, so it first drops by
    // half of its 0.44, then turns to lie along z, and then moves into place. It shows equally on
    // both sides.
    shoe.Cylinder(0.1f, 0.44f, 0xffe04a).At(0, -0.22f, 0).Turned(90, 0, 0).At(-0.32f, 0.27f, 0);
    // The measures are written by hand, and other code centres the ware and sizes its collider by
    // them, so they must follow a change to the outline. Here 1.24 by 0.46 is the sole from Foot.
    return {"Sneaker", shoe, {1.24f, 0.6f, 0.46f}};
}

Ware Stiletto() {
    constexpr Paint kRed = 0xf52a48;
    Shape shoe;
    // Points give x, y, z and thickness. A thickness of 0 at both ends lets the tube taper shut.
    shoe.Tube({{-0.6f, 0.7f, 0, 0},
               {-0.47f, 0.64f, 0, 0.17f},
               {-0.2f, 0.44f, 0, 0.11f},
               {0.03f, 0.18f, 0, 0.12f},
               {0.28f, 0.15f, 0, 0.16f},
               {0.5f, 0.09f, 0, 0.09f},
               {0.64f, 0.05f, 0, 0}},
              kRed)
        .Scaled({1, 1, 1.2f})
        .Glossy(0.9f);
    shoe.Ball({0.13f, 0.22f, 0.18f}, kRed).Turned(0, 0, -12).At(-0.49f, 0.72f, 0).Glossy(0.9f);
    shoe.Ball({0.36f, 0.06f, 0.135f}, paint::kCream).Turned(0, 0, -45).At(-0.15f, 0.52f, 0);
    // Reaches from the ground to 0.58, where the tube above is thick enough to hide its top.
    shoe.Cone(0.035f, 0.1f, 0.58f, kRed.Darker(0.2f)).At(-0.49f, 0, 0).Glossy(0.9f);
    // The mirrored twin keeps the gold bead in view from the other side too.
    shoe.Ball(0.085f, paint::kGold).At(0.22f, 0.31f, 0.07f).Glossy().MirrorZ();
    return {"Stiletto", shoe, {1.24f, 0.92f, 0.42f}};
}

Ware Wellington() {
    constexpr Paint kYellow = 0xffd428;
    const Shape boot = Foot(kYellow, 0x2c4aa8).Add(Shaft(1.05f, kYellow, 0x2c4aa8));
    // Scaling the wrapped boot shrinks foot and leg alike: 1.24 times 0.9 gives the length of
    // about 1.12.
    return {"Wellington", Shape().Add(boot).Scaled(0.9f), {1.12f, 0.98f, 0.46f}};
}

Ware CowboyBoot() {
    constexpr Paint kLeather = 0xa85a2c;
    Shape boot;
    boot.Tube({{-0.5f, 0.36f, 0, 0},
               {-0.3f, 0.36f, 0, 0.22f},
               {0.08f, 0.2f, 0, 0.18f},
               {0.4f, 0.13f, 0, 0.11f},
               {0.62f, 0.19f, 0, 0}},
              kLeather)
        .Glossy(0.4f);
    boot.Block({0.28f, 0.24f, 0.32f}, 0x50302c, 0.04f).At(-0.37f, 0, 0);
    // This shift adds to the one inside Shaft, so the leg ends up at x = -0.3, where the hearts
    // below are centred, with its top at 0.98.
    boot.Add(Shaft(0.88f, kLeather.Lighter(0.15f), paint::kCream)).At(0.03f, 0.1f, 0);
    boot.Heart(0.26f, paint::kCream).At(-0.3f, 0.68f, 0.19f).MirrorZ();
    return {"CowboyBoot", boot, {1.2f, 1.02f, 0.46f}};
}

Ware BunnySlipper() {
    constexpr Paint kPink = 0xff9ccc;
    Shape slipper;
    slipper.Block({1.2f, 0.17f, 0.48f}, kPink.Darker(0.1f), 0.08f);
    slipper.Ball({0.4f, 0.25f, 0.25f}, kPink).At(0.18f, 0.26f, 0);
    // One ear serves twice. The different tilts and depths keep the near one from covering the far
    // one in profile.
    Shape ear;
    ear.Ball({0.1f, 0.27f, 0.06f}, kPink).At(0, 0.22f, 0);
    ear.Ball({0.05f, 0.19f, 0.07f}, paint::kWhite).At(0, 0.23f, 0);
    slipper.Add(ear).Turned(0, 0, 40).At(0.08f, 0.4f, -0.1f);
    slipper.Add(ear).Turned(0, 0, 5).At(0.17f, 0.42f, 0.1f);
    slipper.Ball(0.05f, kInside).At(0.36f, 0.34f, 0.19f).Glossy().MirrorZ();
    slipper.Ball(0.065f, 0xf03a6e).At(0.58f, 0.28f, 0);
    slipper.Ball(0.14f, paint::kWhite).At(-0.5f, 0.26f, 0);
    return {"BunnySlipper", slipper, {1.24f, 0.86f, 0.5f}};
}

Ware RollerSkate() {
    constexpr Paint kPurple = 0x9a50f0;
    Shape boot = Foot(kPurple, paint::kWhite).Add(Shaft(0.78f, kPurple, paint::kWhite));
    boot.Add(Laces({-0.13f, 0.6f, 0}, {0.08f, -0.12f, 0}, paint::kWhite));
    Shape wheel;
    wheel.Cylinder(0.15f, 0.46f, 0x50e8e0, 0.04f).At(0, -0.23f, 0);
    wheel.Cylinder(0.06f, 0.48f, paint::kWhite).At(0, -0.24f, 0);
    Shape skate;
    skate.Add(boot).Scaled(0.88f).At(0, 0.26f, 0);
    // The height of 0.15 equals the wheel's radius, so it just touches the ground. One cylinder
    // spans the skate's width and passes for a pair, and MirrorX adds the other axle.
    skate.Add(wheel).Turned(90, 0, 0).At(0.31f, 0.15f, 0).MirrorX();
    return {"RollerSkate", skate, {1.1f, 0.98f, 0.48f}};
}

// The one shoe that is known from above, so it stands on its edge, with a strap on either face.
Ware FlipFlop() {
    constexpr Paint kGreen = 0x50d838;
    Shape strap;
    strap
        .Tube({{-0.2f, 0.21f, 0.04f, 0.045f}, {0.05f, 0.16f, 0.15f, 0.055f}, {0.33f, 0, 0.08f, 0.04f}},
              paint::kWhite)
        .MirrorZ();
    Shape sandal;
    sandal.Ball({0.42f, 0.29f, 0.09f}, kGreen).At(0.2f, 0, 0);
    sandal.Ball({0.42f, 0.23f, 0.09f}, kGreen).At(-0.2f, 0, 0);
    sandal.Add(strap);
    // Half a turn about x flips y and z. The strap already has both faces, so this adds the second
    // arm of the V, and the arms meet at x = 0.33, y = 0.
    sandal.Add(strap).Turned(180, 0, 0);
    sandal.Ball({0.09f, 0.09f, 0.06f}, 0xff5c7a).At(0.28f, 0, 0.15f).MirrorZ();
    // The taller ball reaches 0.29 either way, so this lift sets the edge on the ground and makes
    // the height 0.58.
    return {"FlipFlop", Shape().Add(sandal).At(0, 0.29f, 0), {1.24f, 0.58f, 0.32f}};
}

Ware ElfShoe() {
    constexpr Paint kOrange = 0xff8420;
    Shape shoe;
    shoe.Tube({{-0.6f, 0.22f, 0, 0},
               {-0.42f, 0.21f, 0, 0.21f},
               {0.05f, 0.18f, 0, 0.18f},
               {0.42f, 0.22f, 0, 0.11f},
               {0.56f, 0.44f, 0, 0.06f},
               {0.43f, 0.58f, 0, 0}},
              kOrange)
        .Glossy(0.4f);
    shoe.Add(Shaft(0.54f, kOrange, 0x18a078));
    shoe.Ball(0.1f, paint::kGold).At(0.39f, 0.57f, 0).Glossy(0.9f);
    return {"ElfShoe", shoe, {1.22f, 0.66f, 0.46f}};
}

}  // namespace

// The sorting scene takes the front one as its shoe, so a new first entry changes that puzzle as
// well.
std::vector<Ware> Shoes() {
    return {Stiletto(),     Sneaker(),     Wellington(), CowboyBoot(),
            BunnySlipper(), RollerSkate(), FlipFlop(),   ElfShoe()};
}

}  // namespace content::wares
