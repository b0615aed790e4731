/*
 * Puts together the beach version of the set: ground, sea, a bench, a kiosk, some toys and a hut
 * whose door serves as the way out. Most pieces hang under one scenery object; the door is made in
 * the scene itself, at the hut's placement. The door's leaf is what the caller gets back, to make
 * it swing.
 */
#include "content/scenes/pranks/blind_lick/sets.h"

namespace content::blind_lick {

namespace {

using art::Paint;
using art::Shape;
namespace paint = art::paint;

constexpr float kShore = 5;

// A flat strip 400 wide between two depths. Flat shapes are placed by their middle, so Band(-12,
// -1, ...) is 11 deep and centred at -6.5.
Shape Band(float fromZ, float toZ, Paint color) {
    return Shape().Flat({400, toZ - fromZ}, color).At(0, 0, (fromZ + toZ) / 2);
}

void AddShore(Object& beach) {
    constexpr Paint kSand = 0xffdf9c;
    art::PlaceBackdrop(beach, "Boardwalk", Band(-1, 0.7f, 0xe0a070), {},
                       {PatternKind::Planks, Paint(0xb87850), 0.22f});
    // Two strips that stop where the boardwalk begins and go on where it ends, so the surfaces do
    // not overlap. The far one runs to kShore, where the sea takes over.
    art::PlaceBackdrop(beach, "Sand", Band(-12, -1, kSand).Add(Band(0.7f, kShore, kSand)), {},
                       {PatternKind::Dots, kSand.Darker(0.07f), 0.14f});
    art::Sea(beach, {.shore = kShore, .glow = 0.4f});
    art::Cloud(beach, {.at = {0.5f, 4.2f, 30}, .scale = 0.6f});
    art::Cloud(beach, {.at = {-4, 6.5f, 36}, .scale = 0.7f});
    art::Decal(beach, "⛵", 1.8f, {.at = {1.2f, 0.8f, 34}, .facing = 180});
}

// A striped hut behind the door, to hide in.
Object& AddHut(Scene& scene, Object& beach) {
    constexpr Paint kStripe = 0xff6070;
    constexpr float kBoard = 0.2f, kHeight = 2.35f, kDepth = 2.4f;
    Shape hut;
    for (int board = 0; board < 8; ++board) {
        // The board centres run from -0.7 to 0.7, so the eight boards cover -0.8 to 0.8, the width
        // of the gable above.
        hut.Block({kBoard, kHeight, kDepth}, board % 2 ? paint::kWhite : kStripe, 0)
            .At((static_cast<float>(board) - 3.5f) * kBoard, 0, -kDepth / 2);
    }
    hut.Extrusion({{-0.8f, 0}, {0.8f, 0}, {0, 0.55f}}, kDepth, paint::kWhite).At(0, kHeight, -kDepth / 2);
    // One half of the roof, mirrored for the other. The gable rises 0.55 over 0.8, a slope of
    // about 34.5 degrees; change the angle along with the gable.
    hut.Box({1.15f, 0.08f, kDepth + 0.3f}, 0x3878d8, 0)
        .Turned(0, 0, -34.5f)
        .At(0.46f, kHeight + 0.28f, -kDepth / 2)
        .MirrorX();
    // Shared by the hut and the door, to keep the door in its front wall.
    const art::Placement place{.at = kDoorway, .facing = 180};
    art::Decal(art::PlaceBackdrop(beach, "Hut", hut, place), "🛟", 0.34f,
               {.at = {0, kHeight + 0.17f, 0.02f}});
    return art::Door(scene, place, 0x48c8d8).leaf;
}

void AddKiosk(Object& beach) {
    Object& counter = art::Counter(beach, {.at = {0.75f, 0, 2}, .facing = 180}, 1.5f, 0xff8fb8);
    // Placed in the counter's own space. The counter is turned by 180 degrees, so x = -0.55 ends
    // up at 0.75 + 0.55 = 1.3 in the scene.
    art::IceCream(counter, {.at = {-0.55f, art::kCounterHeight, 0}, .scale = 2}, 0xa8e890);
    art::Parasol(beach, {.at = {0.95f, 0.2f, 2.4f}}, 0xffb830);
}

void AddToys(Object& beach) {
    constexpr Paint kWetSand = 0xf0b868;
    Shape castle;
    castle.Block({0.3f, 0.12f, 0.3f}, kWetSand);
    // One corner tower, repeated four times around the middle. The next cone is the central tower,
    // 0.28 high, where the flagpole starts.
    castle.Cone(0.06f, 0.045f, 0.19f, kWetSand).Sides(8).At(0.15f, 0, 0.15f).Around(4);
    castle.Cone(0.09f, 0.06f, 0.28f, kWetSand).Sides(8);
    castle.Rod({0, 0.28f, 0}, {0, 0.4f, 0}, 0.005f, paint::kWhite);
    castle.Extrusion({{0, 0.32f}, {0.1f, 0.36f}, {0, 0.4f}}, 0.005f, 0xf03848);
    art::Place(beach, "Sandcastle", castle, {.at = {-0.62f, 0, -1.3f}, .facing = 20});
    art::Decal(beach, "🦀", 0.26f, {.at = {0.66f, 0.1f, -1.3f}, .facing = 180, .pitch = -20});
    art::Decal(beach, "🐚", 0.16f, {.at = {0.1f, 0.02f, -1.3f}, .facing = 160, .pitch = -85});
}

}  // namespace

Object& Beach(Scene& scene) {
    Object& beach = art::Scenery(scene, "Beach");
    art::Light(beach, art::Mood::Day);
    AddShore(beach);
    art::Bench(beach, {.facing = 180}, 0x4890e8);
    AddKiosk(beach);
    AddToys(beach);
    return AddHut(scene, beach);
}

}  // namespace content::blind_lick
