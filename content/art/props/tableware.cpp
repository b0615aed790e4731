/*
 * Builds small things for the table and the hand from lathed profiles, balls and blocks, and gives
 * the finished Shape to Place. PlateShape, BottleShape and Posy return bare shapes, so that one
 * model can be placed alone or set into a larger one: a cake on its plate, a bottle in its cooler,
 * flowers in a vase. Many parts overlap their neighbours by a few millimetres or stand slightly
 * proud of them, so that no gap or shared plane shows.
 */
#include "content/art/props/tableware.h"

namespace art {
namespace {

using engine::Object;
using namespace paint;

Shape PlateShape() {
    Shape plate;
    plate.Cylinder(.1f, .012f, kWhite, .005f).Sides(20).Glossy(.4f);
    plate.Ring(.098f, .006f, 0x58b8e8).Sides(20).At(0, .012f, 0);
    return plate;
}

Shape BottleShape(Paint glass) {
    Shape bottle;
    bottle.Lathe({{.045f, 0}, {.046f, .08f}, {.045f, .15f}, {.024f, .21f}}, glass).Glossy(.8f);
    bottle.Cylinder(.048f, .07f, kCream, .002f).At(0, .04f, 0);
    // The foil starts at .205 and is .001 wider than the glass, which ends at .21, so it covers
    // the open edge.
    bottle.Lathe({{.025f, .205f}, {.018f, .25f}, {.018f, .29f}, {.022f, .305f}, {0, .32f}}, kGold)
        .Glossy(.8f);
    return bottle;
}

Shape Posy() {
    constexpr Paint kPetals[] = {0xffe9ef, 0xff5c8a, 0xff9ab8};
    Shape posy;
    posy.Lathe({{0, 0}, {.014f, .01f}, {.016f, .1f}, {.07f, .18f}, {0, .19f}}, kLeaf);
    for (int bloom = 0; bloom < 12; ++bloom) {
        // The square root spaces the blooms evenly over the area, and the height falls with the
        // square of reach to make a dome: the first is .0085 out and about .244 high, the last .09
        // out and .18 high, level with the flare of the leaves.
        const float reach = .027f * std::sqrt(bloom + .1f);
        posy.Ball(.034f, kPetals[bloom % 3])
            .Sides(8)
            .At(OnCircle(glm::radians(bloom * kGoldenAngle), reach, .245f - reach * reach * 8));
    }
    return posy;
}

}  // namespace

Object& Plate(Object& parent, const Placement& placement) {
    return Place(parent, "Plate", PlateShape(), placement);
}

Object& Cake(Object& parent, const Placement& placement, Paint icing) {
    Shape cake = PlateShape();
    cake.Cylinder(.058f, .03f, 0x8a4a30).At(0, .012f, 0);
    // The icing begins at .04, just inside the layer below, which ends at .042, and overhangs it
    // by .002.
    cake.Cylinder(.06f, .03f, icing, .012f).At(0, .04f, 0);
    cake.Ball(.018f, 0xf02848).At(0, .083f, 0).Glossy(.7f);
    return Place(parent, "Cake", cake, placement);
}

Object& WineGlass(Object& parent, const Placement& placement, Paint drink) {
    Shape glass;
    glass.Lathe({{.032f, 0}, {.008f, .01f}, {.005f, .04f}, {.007f, .07f}}, kGlass).Glossy(.7f);
    // The drink's own profile forms the lower bowl, and the kGlass part goes on from the same
    // point, .04 wide at .118. Both need the same Sides, or the seam would not match.
    glass.Lathe({{.005f, .07f}, {.032f, .085f}, {.04f, .118f}}, drink).Sides(12).Glossy(.7f);
    glass.Cylinder(.039f, .004f, drink.Lighter(.15f)).Sides(12).At(0, .115f, 0);
    glass.Lathe({{.04f, .118f}, {.035f, .15f}}, kGlass).Sides(12).TwoSided().Glossy(.7f);
    return Place(parent, "Glass", glass, placement);
}

Object& Bottle(Object& parent, const Placement& placement, Paint glass) {
    return Place(parent, "Bottle", BottleShape(glass), placement);
}

Object& Mug(Object& parent, const Placement& placement, Paint color) {
    Shape mug;
    mug.Cylinder(.046f, .1f, color).Sides(14).Glossy(.5f);
    // The body is a plain cylinder with no hollow, so the drink is a thin disc that ends .002
    // above its top face.
    mug.Cylinder(.037f, .003f, 0x6b3c28).Sides(14).At(0, .099f, 0);
    // A ring lies flat until it is turned. This one stands upright with its inner part hidden in
    // the wall, which leaves a handle.
    mug.Ring(.027f, .008f, color).Turned(90, 0, 0).At(.052f, .052f, 0).Glossy(.5f);
    return Place(parent, "Mug", mug, placement);
}

Object& PaperCup(Object& parent, const Placement& placement, Paint color) {
    Shape cup;
    cup.Cone(.038f, .055f, .145f, color).Sides(16).Glossy(.3f);
    cup.Ring(.054f, .006f, kWhite).Sides(16).At(0, .145f, 0);
    cup.Cylinder(.05f, .003f, 0xffb640).Sides(16).At(0, .144f, 0);
    return Place(parent, "Cup", cup, placement);
}

Object& Fork(Object& parent, const Placement& placement) {
    Shape fork;
    fork.Block({.016f, .13f, .008f}, kSteel, .004f).Glossy(.8f);
    fork.Box({.044f, .026f, .008f}, kSteel, .004f).At(0, .138f, 0).Glossy(.8f);
    fork.Block({.008f, .055f, .006f}, kSteel, 0).At(-.017f, .145f, 0).Repeat(3, {.017f, 0, 0}).Glossy(.8f);
    return Place(parent, "Fork", fork, placement);
}

Object& Candle(Object& parent, const Placement& placement) {
    Shape candle;
    candle.Lathe({{.045f, 0}, {.015f, .015f}, {.012f, .04f}, {.03f, .055f}}, kGold).Glossy(.7f);
    candle.Cylinder(.017f, .08f, 0xff6a88).At(0, .05f, 0);
    candle.Lathe({{0, 0}, {.012f, .013f}, {.008f, .03f}, {0, .05f}}, 0xffd84a).At(0, .133f, 0).Glowing();
    Object& placed = Place(parent, "Candle", candle, placement);
    // Goes on after Place because it is attached to the placed object. Its height of .155 is near
    // the middle of the flame, which spans .133 to .183.
    Halo(placed, {0, .155f, 0}, .18f);
    return placed;
}

Object& VaseOfFlowers(Object& parent, const Placement& placement, Paint vase) {
    Shape shape;
    shape.Lathe({{.035f, 0}, {.06f, .06f}, {.03f, .14f}, {.04f, .18f}}, vase).Glossy();
    // The stalk is at most .016 in radius where the vase's neck is .03, and its flare starts at
    // .17, just below the rim at .18.
    shape.Add(Posy()).At(0, .07f, 0);
    return Place(parent, "Vase", shape, placement);
}

Object& WineCooler(Object& parent, const Placement& placement) {
    Shape cooler;
    cooler.Lathe({{.13f, 0}, {.1f, .025f}, {.022f, .05f}, {.018f, .2f}, {.03f, .33f}}, kGold).Glossy(.7f);
    cooler.Lathe({{0, .32f}, {.085f, .335f}, {.11f, .42f}, {.125f, .52f}}, kSteel).Glossy(.8f);
    cooler.Ring(.125f, .012f, kGlass).At(0, .52f, 0).Glossy(.8f);
    cooler.Cylinder(.12f, .01f, 0xa8d8f8).At(0, .49f, 0);
    cooler.Box(Vec3(.045f), 0xe4f6ff, 0).Turned(30, 50, 0).At(0, .515f, .08f).Around(7).Glossy(.7f);
    // Tilted about its foot before it is lifted, so the foot stays on the cooler's axis at .43,
    // hidden under the water at .49.
    cooler.Add(BottleShape(0x2f9a58)).Turned(0, 0, 14).At(0, .43f, 0);
    return Place(parent, "WineCooler", cooler, placement);
}

Object& Bouquet(Object& parent, const Placement& placement) {
    return Place(parent, "Bouquet", Posy(), placement);
}

Object& Rose(Object& parent, const Placement& placement) {
    Shape rose;
    rose.Cylinder(.006f, .26f, kLeaf);
    rose.Ball({.035f, .006f, .016f}, kLeaf).Turned(0, 0, 35).At(.03f, .17f, 0);
    // Tilted before it is moved out, so that each petal leans away from the darker middle.
    rose.Ball({.026f, .04f, .018f}, 0xf02848).Turned(14, 0, 0).At(0, .285f, .022f).Around(5);
    rose.Ball({.022f, .04f, .022f}, 0xc81840).At(0, .295f, 0);
    return Place(parent, "Rose", rose, placement);
}

Object& IceCream(Object& parent, const Placement& placement, Paint scoop) {
    Shape cone;
    cone.Cone(.006f, .044f, .14f, 0xe0a058).FadingTo(0xf4c47c);
    cone.Ring(.038f, .015f, scoop).At(0, .145f, 0);
    cone.Ball(.048f, scoop).At(0, .17f, 0).Glossy(.3f);
    cone.Ball(.04f, kCream).At(0, .22f, 0).Glossy(.3f);
    cone.Ball(.014f, 0xf02848).At(0, .268f, 0).Glossy(.7f);
    return Place(parent, "IceCream", cone, placement);
}

Object& Phone(Object& parent, const Placement& placement, Paint color) {
    Shape phone;
    phone.Block({.09f, .17f, .016f}, color, .008f).Glossy();
    phone.Panel({.074f, .148f}, 0x8fe0ff).FadingTo(0xb89cff).At(0, .085f, .009f).Glowing();
    phone.Ball({.011f, .011f, .004f}, kIron).At(.024f, .148f, -.008f).Glossy();
    return Place(parent, "Phone", phone, placement);
}

Object& Book(Object& parent, const Placement& placement, Paint cover) {
    Shape book;
    // MirrorZ makes the second cover. The two fill .014 to .022 on either side; the spine is .044
    // thick to reach both outer faces, and the pages, .015 to a side, bite .001 into the covers.
    book.Block({.17f, .23f, .008f}, cover, .003f).At(0, 0, .018f).MirrorZ();
    book.Block({.012f, .23f, .044f}, cover, .005f).At(.082f, 0, 0);
    book.Block({.158f, .216f, .03f}, kCream, 0).At(0, .007f, 0);
    book.Panel({.1f, .04f}, kGold).At(0, .16f, .023f);
    return Place(parent, "Book", book, placement);
}

Object& Gift(Object& parent, const Placement& placement, Paint paper) {
    Shape gift;
    gift.Block({.22f, .17f, .22f}, paper);
    gift.Block({.24f, .05f, .24f}, paper.Lighter(.15f)).At(0, .15f, 0);
    // The ribbon stands .004 above the lid and .004 beyond it at each end, or the lid would hide
    // it; the quarter turns make the cross.
    gift.Block({.045f, .204f, .248f}, kGold, .004f).Around(4).Glossy();
    gift.Ring(.036f, .013f, kGold).Turned(90, 0, 0).At(.042f, .235f, 0).MirrorX().Glossy();
    return Place(parent, "Gift", gift, placement);
}

Object& Handbag(Object& parent, const Placement& placement, Paint color) {
    Shape bag;
    bag.Block({.26f, .19f, .1f}, color, .04f).Glossy(.5f);
    bag.Box({.25f, .085f, .112f}, color.Darker(.15f), .03f).At(0, .152f, 0).Glossy(.5f);
    // The clasp is centred on the flap's front face, at half of its .112 depth, so the two numbers
    // change together.
    bag.Ball(.017f, kGold).At(0, .118f, .056f).Glossy(.8f);
    bag.Tube({{-.08f, .18f, 0, .008f},
              {-.055f, .27f, 0, .008f},
              {0, .3f, 0, .008f},
              {.055f, .27f, 0, .008f},
              {.08f, .18f, 0, .008f}},
             kGold);
    return Place(parent, "Handbag", bag, placement);
}

}  // namespace art
