/*
 * Builds a funfair at sunset: a pier over the sea, two stalls, a sky and a big wheel that a
 * callback turns each frame. Funfair creates the set with its light and passes it to helpers that
 * place their own pieces. The wheel's turning part hangs from the caller's parent and its stand
 * from the set, so they line up through the hub position they share.
 */
#include "content/scenes/action/kissing/sets.h"

#include "content/scenes/stage.h"

namespace content::kissing {

namespace {

using namespace art;

constexpr float kPierEnd = 8;
constexpr float kWheelRadius = 3.1f;
constexpr int kCabins = 10;
constexpr float kWheelDegreesPerSecond = 6;

Shape WheelFrame() {
    Shape frame;
    frame.Ring(kWheelRadius, 0.07f, 0xff5c9a).Glowing(0.4f);
    frame.Ring(kWheelRadius * 0.6f, 0.05f, 0x58d8e8).Glowing(0.4f);
    frame.Rod({0, 0, 0}, {0, 0, kWheelRadius}, 0.04f, paint::kCream).Around(kCabins);
    frame.Ball(0.1f, paint::kLampLight).Sides(6).Glowing().At(0, -0.08f, kWheelRadius).Around(kCabins * 3);
    // Around spreads its copies about the vertical axis, so the frame is built lying flat and then
    // stood up. The turn also carries the bulbs' offset of -0.08 from y to z, to the side of the
    // rim that faces the pier.
    return Shape().Add(frame).Turned(90, 0, 0);
}

Shape Cabin(Paint color) {
    Shape cabin;
    // All parts hang below y = 0, the point by which AddBigWheel fixes the cabin to the rim. The
    // basket's top, at -0.8 + 0.3 = -0.5, is where the rods begin.
    cabin.Cone(0.42f, 0.03f, 0.22f, color).Sides(10).At(0, -0.24f, 0);
    cabin.Cone(0.26f, 0.38f, 0.3f, color).Sides(10).At(0, -0.8f, 0);
    return cabin.Rod({0.3f, -0.5f, 0}, {0.3f, -0.22f, 0}, 0.025f, paint::kCream).MirrorX();
}

void AddBigWheel(Object& parent, Object& set) {
    constexpr Vec3 kHub{0.9f, 4.3f, 23};
    Shape stand;
    // Measured from the hub, so the feet end at y = -1 in the set, hidden 0.2 below the sea.
    stand.Rod({1.9f, -kHub.y - 1, 0.3f}, {0, 0, 0.3f}, 0.13f, paint::kCream).MirrorX();
    stand.Heart(1.2f, 0xff3a6e).At(0, 0, -0.3f).Glowing(0.6f);
    stand.Block({9, 0.5f, 4}, 0x9a6cc8, 0.1f).At(0, -kHub.y - 0.9f, 0);
    PlaceBackdrop(set, "WheelStand", stand, {.at = kHub});

    Object& wheel = PlaceBackdrop(parent, "BigWheel", WheelFrame(), {.at = kHub});
    for (int cabin = 0; cabin < kCabins; ++cabin) {
        // OnCircle gives a point in the horizontal plane. Its z serves as height here, which puts
        // the cabins round the upright rim, 36 degrees apart.
        const Vec3 onRim = OnCircle(cabin * kFullTurn / kCabins, kWheelRadius);
        PlaceBackdrop(wheel, "Cabin", Cabin(paint::Bright(cabin)), {.at = {onRim.x, onRim.z, -0.45f}});
    }
    EachFrame(wheel, [&wheel] {
        wheel.Rotate({0, 0, kWheelDegreesPerSecond * Time::Delta()});
        // Turning the wheel tilts its children, so they are set upright afterwards; the other
        // order would leave them a frame behind. This covers every child, so a part that should
        // turn with the wheel cannot be added as one.
        for (Object* cabin : wheel.Children()) cabin->SetRotation(kNoRotation);
    });
}

void AddStall(Object& set, const art::Placement& placement, Paint color, std::string_view wares) {
    constexpr int kStripes = 7;
    constexpr float kStripe = 0.24f;
    Object& stall = Group(set, "Stall", placement);
    Counter(stall, {}, 1.5f, color);
    Shape booth;
    booth.Block({1.5f, 2.1f, 0.08f}, color.Darker(0.35f)).At(0, 0, -0.7f);
    booth.Rod({0.72f, 1, 0.25f}, {0.72f, 2.05f, 0.25f}, 0.035f, paint::kCream).MirrorX();
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const Paint cloth = stripe % 2 ? paint::kWhite : color;
        // Centres the awning: the stripes run from (0 - 3) * 0.24 = -0.72 to 0.72. The odd count
        // gives both outer stripes the stall's colour.
        const float x = (stripe - (kStripes - 1) / 2.0f) * kStripe;
        booth.Box({kStripe, 0.05f, 1.25f}, cloth).Turned(20, 0, 0).At(x, 2.25f, -0.15f);
        // These hang at the awning's front edge: half of 1.25, tilted by 20 degrees, reaches 0.59
        // forwards and 0.21 down, to about z = 0.44 and y = 2.04.
        booth.Ball({kStripe / 2, 0.13f, 0.03f}, cloth).At(x, 2.02f, 0.44f);
    }
    Place(stall, "Booth", booth);
    for (const float x : {-0.45f, 0.0f, 0.45f}) {
        Decal(stall, wares, 0.38f, {.at = {x, 1.55f, -0.6f}});
        IceCream(stall, {.at = {x, kCounterHeight, 0.15f}, .scale = 1.3f}, color.Lighter(0.4f));
    }
}

void AddPier(Object& set) {
    PlaceBackdrop(set, "Sea", Shape().Flat({500, 500}, 0x4a90e0), {.at = {0, -0.8f, 0}},
                  {PatternKind::Planks, Paint(0x78b0f0), 1.4f});
    PlaceBackdrop(set, "Boards", Shape().Flat({16, 2 * kPierEnd}, 0x58b8c0), {},
                  {PatternKind::Planks, Paint(0x3c98ac), 0.3f});
    Fence(set, {.at = {0, 0, kPierEnd - 0.1f}, .facing = 180}, 9);
    Rug(set, {.at = {0.2f, 0, 0.3f}}, 1.55f, 0x9868cc);
    for (const float side : {-1.0f, 1.0f}) {
        LampPost(set, {.at = {0.2f + side * 1.75f, 0, 3.2f}});
    }
    // As wide as the lamp posts are apart, 2 * 1.75, and centred on the same x, so it runs from
    // post to post.
    Bunting(set, {.at = {0.2f, 2.75f, 3.2f}}, 3.5f);
    Balloons(set, {.at = {-1.5f, 0.75f, 3.4f}});
}

}  // namespace

void Funfair(Object& parent) {
    Object& set = Scenery(parent, "Funfair");
    Lighting& light = Light(set, Mood::Sunset);
    light.shadowCentre = Vec3(0, 0.5f, 1);
    light.shadowRadius = 4;
    AddPier(set);
    AddBigWheel(parent, set);
    AddStall(set, {.at = {-1.75f, 0, 5.6f}, .facing = 160}, 0xff5c8a, "🧸");
    AddStall(set, {.at = {2.35f, 0, 6}, .facing = 205}, 0xffb020, "🍭");
    Halo(set, {-5, 4.5f, 60}, 22, 0xffe0a0);
    Cloud(set, {.at = {-6, 11, 48}, .scale = 1.3f});
    Cloud(set, {.at = {9, 14, 55}, .scale = 1.5f});
}

}  // namespace content::kissing
