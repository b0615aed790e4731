/*
 * Models the beach and the props for the chest round. AddWeddingSet places the fixed scenery
 * straight into the scene, coloured by the venue, while the other public functions answer a Shape
 * that the caller places and animates. The chest's parts share kChestSize and are modelled with
 * the front at +z, so box, lid and lock fit together once they are placed.
 */
#include "content/scenes/puzzles/chest_open/sets.h"

namespace content::beach {
namespace {

using art::Shape;
namespace paint = art::paint;

constexpr float kShoreZ = 3.3f;

void AddShells(Object& set) {
    Shape starfish;
    starfish.Ball({0.03f, 0.02f, 0.075f}, 0xff7a66).At(0, 0, 0.055f).Around(5);
    // The facing is derived from the spot's z, so a shell at -2.4 is turned by -216 degrees and
    // the starfish do not all point the same way.
    for (const Vec3& spot :
         {Vec3{-1.05f, 0, -2.4f}, Vec3{0.95f, 0, -2.9f}, Vec3{1.25f, 0, -2.1f}, Vec3{-0.7f, 0, -4.9f}})
        art::PlaceBackdrop(set, "Starfish", starfish, {.at = spot, .facing = 90 * spot.z});
}

}  // namespace

void AddWeddingSet(Object& parent, const Venue& venue) {
    Object& set = art::Scenery(parent, "Beach");
    art::Light(set, venue.mood);
    // Half of the 30 is taken off the shore's z, so the sand runs from -26.7 up to 3.3 and ends
    // where the sea begins. It lies 0.01 below the sea's level, which keeps the two surfaces
    // apart.
    art::PlaceBackdrop(set, "Sand",
                       Shape().Panel({60, 30}, venue.sand).Turned(-90, 0, 0).At(0, -0.03f, kShoreZ - 15), {},
                       {PatternKind::Dots, venue.sand.Darker(0.07f), 0.16f});
    art::Sea(set, {.shore = kShoreZ, .level = -0.02f, .deeps = venue.deeps, .shallows = venue.shallows});
    AddShells(set);
    art::PlaceBackdrop(set, "Deck", Shape().Block({3.1f, kDeckHeight, 2.1f}, paint::kCream, 0.03f),
                       {.at = {0, 0, 1.05f}}, {PatternKind::Planks, art::Paint(0xe8d0c0), 0.2f});
    Shape carpet;
    // This piece is 0.01 higher than the deck and reaches 0.01 beyond its front edge, so no face
    // coincides with the deck's and flickers. The next piece continues it over the sand, with its
    // top at height 0.
    carpet.Block({0.6f, kDeckHeight + 0.01f, 1.7f}, venue.carpet, 0.02f).At(0, 0, 0.84f);
    carpet.Block({0.6f, 0.03f, 7}, venue.carpet, 0.01f).At(0, -0.03f, -3.5f);
    art::PlaceBackdrop(set, "Carpet", carpet);
    art::FlowerArch(set, {.at = {0, kDeckHeight, 1.75f}, .scale = 0.9f});
    constexpr art::PalmOptions kPalm{.height = 2.2f, .trunk = 0xb9804f, .fronds = art::Fronds::Puffed};
    art::Palm(set, {.at = {-1.75f, 0, 2.7f}}, kPalm);
    art::Palm(set, {.at = {1.8f, 0, 2.8f}, .facing = 180, .scale = 1.1f}, kPalm);
}

Shape ChestBox(art::Paint color) {
    constexpr float kWall = 0.04f;
    const auto [width, height, depth] = std::array{kChestSize.x, kChestSize.y, kChestSize.z};
    Shape front;
    front.Block({width, height, kWall}, color);
    // The upright bands are 0.02 thicker than the wall and the level ones 0.025, so both stand out
    // from it and the level ones win where they cross.
    front.Block({0.08f, height, kWall + 0.02f}, paint::kGold).At(width * 0.33f, 0, 0).Glossy().MirrorX();
    front.Block({width + 0.02f, 0.05f, kWall + 0.025f}, paint::kGold)
        .Glossy()
        .Repeat(2, {0, height - 0.05f, 0});
    Shape box;
    // The front is mirrored to make the back wall as well. Nothing closes the top, which leaves
    // the way open for whoever or whatever pops out.
    box.Add(front).At(0, 0, (depth - kWall) / 2).MirrorZ();
    box.Block({kWall, height, depth}, color.Darker(0.1f)).At((width - kWall) / 2, 0, 0).MirrorX();
    box.Block({width - kWall, 0.12f, depth - kWall}, color.Darker(0.65f));
    // The plate is 0.04 thick and centred on the front face, so its surface is at depth / 2 +
    // 0.02, and there the two iron parts form the keyhole. AddChest puts its lock group at the
    // same depth, so move them together.
    box.Box({0.18f, 0.21f, 0.04f}, paint::kGold, 0.02f).At(0, 0.29f, depth / 2).Glossy();
    box.Ball({0.03f, 0.03f, 0.01f}, paint::kIron).At(0, 0.31f, depth / 2 + 0.02f);
    box.Box({0.026f, 0.07f, 0.01f}, paint::kIron, 0.004f).At(0, 0.27f, depth / 2 + 0.02f);
    return box;
}

Shape ChestLid(art::Paint color) {
    // Traces half an ellipse in 13 points, from one rim over the top to the other. Step 6 is at 90
    // degrees and gives the crown, at 0.72 of the radius.
    const auto vault = [](float radius) {
        constexpr int kSteps = 12;
        std::vector<Vec2> outline;
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = glm::radians(180.0f * static_cast<float>(step) / kSteps);
            outline.emplace_back(radius * std::cos(angle), 0.72f * radius * std::sin(angle));
        }
        return outline;
    };
    const float radius = kChestSize.z / 2;
    Shape lid;
    // The quarter turn lays the vault's length along x. Moving it by one radius puts the back edge
    // on the origin, which AddChest relies on as the hinge.
    lid.Extrusion(vault(radius), kChestSize.x, color.Lighter(0.12f)).Turned(0, 90, 0).At(0, 0, radius);
    // The bands use a radius larger by 0.014, so they stand out from the lid while sharing its
    // centre.
    lid.Extrusion(vault(radius + 0.014f), 0.08f, paint::kGold)
        .Turned(0, 90, 0)
        .At(kChestSize.x * 0.33f, 0.002f, radius)
        .Glossy()
        .MirrorX();
    lid.Box({kChestSize.x - 0.1f, 0.02f, kChestSize.z - 0.1f}, color.Darker(0.35f), 0.008f).At(0, 0, radius);
    return lid;
}

Shape Key() {
    constexpr art::Paint kBrass = 0xffb820;
    Shape key;
    key.Rod({0, 0, -0.15f}, {0, 0, 0.14f}, 0.02f, kBrass).Glossy();
    // The ring's centre at -0.21 plus its radius of 0.062 gives -0.148, so it meets the end of the
    // rod at -0.15.
    key.Ring(0.062f, 0.022f, kBrass).At(0, 0, -0.21f).Glossy();
    key.Box({0.07f, 0.025f, 0.03f}, kBrass, 0.008f).At(0.04f, 0, 0.07f).Repeat(2, {0, 0, 0.052f});
    return key;
}

Shape Spring(float height) {
    constexpr int kKeys = 30;
    std::vector<Vec4> coil;
    for (int step = 0; step <= kKeys; ++step) {
        const auto along = static_cast<float>(step);
        // Each step is one radian, so 30 steps wind the coil almost five times. The height grows
        // evenly and ends at exactly `height`, where AddJoke expects the tip below its face. The
        // fourth number is the wire's thickness at that point.
        coil.emplace_back(0.07f * std::cos(along), height * along / kKeys, 0.07f * std::sin(along), 0.012f);
    }
    return Shape().Tube(coil, paint::kSteel).Glossy();
}

}  // namespace content::beach
