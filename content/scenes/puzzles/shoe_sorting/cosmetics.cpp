/*
 * Models the perfumes and the lipstick out of simple solids. Each perfume function shapes its own
 * flask and passes it to Bottled, which adds the collar and stopper and works out the size. The
 * width and the shoulder's height are given by hand, so they must be changed along with the
 * flask's shape.
 */
#include "content/scenes/puzzles/shoe_sorting/wares.h"

namespace content::wares {
namespace {

using namespace art;

// The depth stated for every perfume. Label uses it too, so that its plates stick out of the
// flatter flasks, such as the square one, which is 0.4 deep.
constexpr float kThickness = 0.44f;
constexpr float kStopperHeight = 0.32f;
constexpr float kGlassGloss = 1;

// Gives a flask whose neck is at `shoulder` a gold collar and a stopper, which stands on its origin.
Ware Bottled(std::string name, Shape flask, float width, float shoulder, const Shape& stopper) {
    flask.Cylinder(0.09f, 0.16f, paint::kGold).At(0, shoulder - 0.06f, 0).Glossy();
    // The collar ends 0.1 above the shoulder, so a stopper placed at 0.08 sinks into it and leaves
    // no gap.
    flask.Add(stopper).At(0, shoulder + 0.08f, 0);
    // The heart, for example, has its shoulder at 0.74 and comes out 1.06 high.
    return {std::move(name), flask, {width, shoulder + kStopperHeight, kThickness}};
}

Shape Bead(Paint color) {
    return Shape().Ball(0.135f, color).At(0, 0.11f, 0).Glossy(kGlassGloss);
}

Shape Cap(Paint color) {
    return Shape().Block({0.32f, 0.23f, 0.26f}, color, 0.04f).Glossy();
}

// A plate that shows on both faces.
Shape Label(Vec2 size, float height) {
    Shape label;
    // Both boxes run right through the flask. The gold one is 0.03 wider on each side and makes a
    // frame; the white one is 0.01 deeper at each face, so it is not hidden.
    label.Box({size + 0.06f, kThickness}, paint::kGold, 0.02f).At(0, height, 0);
    label.Box({size, kThickness + 0.02f}, paint::kWhite, 0.02f).At(0, height, 0);
    return label;
}

Ware HeartPerfume() {
    Shape flask;
    flask.Heart(0.92f, 0xf5304e).At(0, 0.44f, 0).Glossy(kGlassGloss);
    return Bottled("Heart", flask, 0.92f, 0.74f, Bead(paint::kWhite));
}

Ware SquarePerfume() {
    Shape flask;
    flask.Block({0.78f, 0.74f, 0.4f}, 0x2f7cf0, 0.07f).FadingTo(0x78c8ff).Glossy(kGlassGloss);
    return Bottled("Square", flask.Add(Label({0.38f, 0.26f}, 0.37f)), 0.78f, 0.74f, Cap(paint::kIron));
}

Ware Atomiser() {
    Shape flask;
    flask.Ball({0.4f, 0.36f, 0.22f}, 0xff80c0).FadingTo(0xffc0e0).At(0, 0.36f, 0).Glossy(kGlassGloss);
    flask.Heart(0.28f, paint::kWhite).At(0, 0.36f, 0.19f).MirrorZ();
    Shape pump = Bead(paint::kGold);
    pump.Rod({0, 0.12f, 0}, {0.28f, 0.1f, 0}, 0.03f, paint::kGold);
    pump.Ball({0.18f, 0.13f, 0.13f}, 0xc03080).At(0.36f, 0.08f, 0);
    return Bottled("Atomiser", flask, 0.9f, 0.7f, pump);
}

Ware SlimPerfume() {
    Shape flask;
    flask.Cylinder(0.21f, 0.98f, 0x28b848, 0.08f).FadingTo(0x98f060).Glossy(kGlassGloss);
    flask.Cylinder(0.22f, 0.24f, paint::kWhite).At(0, 0.32f, 0);
    return Bottled("Slim", flask, 0.46f, 0.98f, Cap(paint::kGold));
}

Ware DropPerfume() {
    Shape flask;
    // The widest radius, 0.4, gives the width of 0.8, and squashing the depth to 0.55 of that
    // gives 0.44, which is kThickness.
    flask.Lathe({{0, 0}, {0.3f, 0.05f}, {0.4f, 0.26f}, {0.22f, 0.6f}, {0.07f, 0.88f}}, 0x8040e8)
        .FadingTo(0xc8a0ff)
        .Scaled({1, 1, 0.55f})
        .Glossy(kGlassGloss);
    return Bottled("Drop", flask, 0.8f, 0.86f, Bead(0xc8a0ff));
}

Ware StarPerfume() {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        // Inner corners at 0.27 alternate with outer ones at 0.52, so ten corners make five
        // points. The circle is level, hence its z serves as the outline's y.
        const Vec3 point =
            OnCircle(kFullTurn * static_cast<float>(corner) / 10, corner % 2 == 0 ? 0.27f : 0.52f);
        outline.emplace_back(point.x, point.z);
    }
    Shape flask;
    flask.Extrusion(outline, 0.34f, 0xffd428).At(0, 0.5f, 0).Glossy(kGlassGloss);
    flask.Ball({0.14f, 0.14f, 0.22f}, paint::kWhite).At(0, 0.5f, 0).Glossy(kGlassGloss);
    return Bottled("Star", flask, 0.96f, 0.78f, Bead(0xffd428));
}

Ware RingPerfume() {
    Shape flask;
    // The height of the middle is the sum of both radii, 0.28 + 0.15, so the ring just touches the
    // ground.
    flask.Ring(0.28f, 0.15f, 0xff8420).Turned(90, 0, 0).At(0, 0.43f, 0).Glossy(kGlassGloss);
    return Bottled("Ring", flask, 0.86f, 0.84f, Cap(paint::kWhite));
}

Ware PyramidPerfume() {
    Shape flask;
    flask.Extrusion({{-0.48f, 0}, {0.48f, 0}, {0.1f, 0.76f}, {-0.1f, 0.76f}}, 0.38f, 0x18c0c0)
        .FadingTo(0x90f8e8)
        .Glossy(kGlassGloss);
    return Bottled("Pyramid", flask.Add(Label({0.3f, 0.12f}, 0.22f)), 0.92f, 0.76f, Bead(paint::kGold));
}

}  // namespace

std::vector<Ware> Perfumes() {
    return {SquarePerfume(), HeartPerfume(), Atomiser(),    SlimPerfume(),
            DropPerfume(),   StarPerfume(),  RingPerfume(), PyramidPerfume()};
}

Ware Lipstick() {
    Shape stick;
    // Each part starts 0.02 below the top of the one before, which closes the joints; the tip ends
    // at 0.7 + 0.48 = 1.18, the height given below.
    stick.Block({0.44f, 0.48f, 0.44f}, paint::kIron, 0.05f).Glossy();
    stick.Cylinder(0.18f, 0.26f, paint::kGold).At(0, 0.46f, 0).Glossy();
    stick.Lathe({{0.14f, 0}, {0.14f, 0.25f}, {0.1f, 0.4f}, {0, 0.48f}}, 0xff4fa0).At(0, 0.7f, 0).Glossy();
    return {"Lipstick", stick, {0.44f, 1.18f, 0.44f}};
}

}  // namespace content::wares
