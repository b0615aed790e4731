/*
 * Models the five clues and lists each with its name and emoji. Small builders assemble the shapes
 * upright out of primitives, and Clues() passes each one through Lying, which tips it over and
 * lifts it into the box that clues.h promises. Nothing is kept between calls, so each call builds
 * the shapes afresh.
 */
#include "content/scenes/puzzles/find_clues/clues.h"

namespace content::find_clues {
namespace {

using art::Paint;
using art::Shape;
using art::paint::kGold;

constexpr Paint kRed = 0xf02848;

// These are modelled upright, about 0.36 m across, and seen from -z.

Shape Lipstick() {
    Shape lipstick;
    lipstick.Cylinder(0.07f, 0.15f, 0x3a2850).Glossy();
    lipstick.Cylinder(0.058f, 0.09f, kGold).At(0, 0.15f, 0).Glossy();
    lipstick.Lathe({{0.046f, 0.24f}, {0.046f, 0.31f}, {0.03f, 0.36f}, {0, 0.38f}}, kRed).Glossy();
    // The wrapper makes the stacked pieces move as one. The stack is 0.38 tall, so lowering it by
    // 0.19 first puts its middle at the origin, and the tilt then turns it about that middle
    // instead of its foot.
    return Shape().Add(lipstick).At(0, -0.19f, 0).Turned(0, 0, -50);
}

Shape LoveLetter() {
    Shape letter;
    letter.Box({0.36f, 0.24f, 0.025f}, 0xffffff, 0.008f);
    letter.Extrusion({{-0.175f, 0.115f}, {0, -0.03f}, {0.175f, 0.115f}}, 0.035f, 0xffd0e0);
    letter.Heart(0.12f, kRed).At(0, -0.01f, -0.02f);
    return letter;
}

Shape Ring() {
    Shape ring;
    ring.Ring(0.095f, 0.026f, kGold).Turned(90, 0, 0).At(0, -0.05f, 0).Glossy();
    // The two cones meet at their widest: this one rises by 0.08 from 0.05 to 0.13, where the next
    // begins with the same radius of 0.095.
    ring.Cone(0.015f, 0.095f, 0.08f, 0x58d0ff).Sides(6).At(0, 0.05f, 0).Glowing(0.4f);
    ring.Cone(0.095f, 0.055f, 0.04f, 0xc0f0ff).Sides(6).At(0, 0.13f, 0).Glowing(0.4f);
    return ring;
}

Shape HighHeel() {
    Shape shoe;
    shoe.Tube({{0.16f, 0.11f, 0, 0},
               {0.13f, 0.08f, 0, 0.058f},
               {0.04f, 0, 0, 0.042f},
               {-0.04f, -0.08f, 0, 0.05f},
               {-0.12f, -0.095f, 0, 0.042f},
               {-0.2f, -0.11f, 0, 0}},
              kRed)
        .Glossy();
    shoe.Ball({0.1f, 0.025f, 0.04f}, 0xffe0c0).Turned(0, 0, 44).At(0.045f, 0.045f, -0.012f);
    shoe.Cone(0.012f, 0.032f, 0.19f, 0xb01838).At(0.14f, -0.135f, 0);
    return shoe;
}

Shape Rose() {
    Shape rose;
    rose.Rod({0, -0.2f, 0}, {0, 0.08f, 0}, 0.014f, 0x2f9a48);
    rose.Ball({0.06f, 0.026f, 0.012f}, art::paint::kLeaf).Turned(0, 0, 35).At(0.05f, -0.05f, 0).MirrorX();
    rose.Ball({0.05f, 0.075f, 0.035f}, kRed).Turned(-14, 0, 0).At(0, 0.11f, -0.04f).Around(5);
    rose.Ball(0.05f, 0xb01838).At(0, 0.15f, 0);
    return Shape().Add(rose).Turned(0, 0, 55);
}

// On its back, and tipped a little towards a camera that looks down on it.
Shape Lying(const Shape& upright) {
    // The lift is half the height of the clue box, 0.075, which centres the tipped clue between 0
    // and 0.15.
    return Shape().Add(upright).Turned(76, 0, 0).At(0, kClueSize.y / 2, 0);
}

}  // namespace

std::vector<Clue> Clues() {
    return {{"Lipstick", "💄", Lying(Lipstick())},
            {"LoveLetter", "💌", Lying(LoveLetter())},
            {"Ring", "💍", Lying(Ring())},
            {"HighHeel", "👠", Lying(HighHeel())},
            {"Rose", "🌹", Lying(Rose())}};
}

}  // namespace content::find_clues
