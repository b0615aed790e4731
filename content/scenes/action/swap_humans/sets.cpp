/*
 * Builds the pool party's scenery out of flat slabs and generated shapes. PoolParty picks a theme
 * by variant, sets the light, and then has one helper add each area: pool, deck, villa and lounge.
 * The areas share the edges named at the top, so that water, rim and deck move together. The water
 * and the two floating toys hang directly on the parent, the rest on the scenery group.
 */
#include "content/scenes/action/swap_humans/sets.h"

#include "content/art/widgets/idle_motion.h"
#include "engine/render/surface_shaders.h"

namespace content::swap_humans {

namespace {

using namespace art;
using engine::Object;
using engine::PatternKind;

// The water ends and the deck begins at this x, so the two slabs meet without a gap. The water's
// far side is at -0.72 - 5 = -5.72.
constexpr float kPoolEdge = -0.72f;
constexpr float kPoolWidth = 5;
constexpr float kNearEnd = -4;
constexpr float kFarEnd = 8;

struct Theme {
    Mood mood;
    Paint carpet;
    Paint deck;
    Paint danceFloor;
    Paint villa;
};

// Indexed by variant without a check, so a variant must lie within 0 to 5.
constexpr Theme kThemes[] = {{Mood::Day, 0xf03a5e, 0xf6dcb0, 0xff8fc8, 0xffb8d0},
                             {Mood::Sunset, 0x9a5cf0, 0xf0d0b0, 0xffc93c, 0x8fe0d8},
                             {Mood::Night, 0xff5c9a, 0xd8c8f0, 0x9a6cf0, 0xb8a8f8},
                             {Mood::Day, 0xff9028, 0xfff0e0, 0x3ccf9a, 0xffe890},
                             {Mood::Sunset, 0xe8384c, 0xe8e0f0, 0x58b8f8, 0xd8b8ff},
                             {Mood::Night, 0xffb020, 0xe8c8c8, 0xff5c9a, 0x88c8f8}};

// Each sine is bent by a sine along the other axis, so that the bands wander instead of forming a
// straight grid. No time enters into it: the pattern stands still.
constexpr engine::SurfaceShader kRipples{"PoolRipples", R"(
void Paint(inout Surface surface) {
    vec2 p = surface.position.xz * 5.0;
    float wave = sin(p.x + 1.4 * sin(p.y * 0.9)) + sin(p.y * 1.1 + 1.4 * sin(p.x * 0.8));
    surface.color.rgb += vec3(0.26, 0.15, 0.05) * smoothstep(0.3, 0.05, abs(wave));
    surface.emission = 0.5;
})"};
// So that start-up can compile it before a level needs it.
const engine::SurfaceShaderName kRipplesName(kRipples);

Shape Slab(float left, float right, float near, float far, float height, Paint color) {
    return Shape().Flat({right - left, far - near}, color).At((left + right) / 2, height, (near + far) / 2);
}

Shape Palm() {
    Shape frond;
    frond
        .Loft(
            2, 6,
            [](float u, float v) {
                // About 0.14 at the stem, 0.55 at the widest, and nothing at the tip, where the
                // sine reaches half a turn.
                const float width = 0.55f * std::sin(kHalfTurn * (0.08f + 0.92f * v));
                // The midrib rises to about 0.23 at v = 0.36 and droops to -0.5 at the tip. The
                // term in u folds both edges down from it.
                return Vec3((u - 0.5f) * width, v * (1.3f - 1.8f * v) - std::abs(u - 0.5f) * width, v * 1.4f);
            },
            0x2fa858)
        .FadingTo(0x7fe060)
        .TwoSided();
    Shape crown;
    crown.Add(frond).Around(7);
    crown.Add(frond).Scaled(0.8f).Turned(-32, 25, 0).Around(5);
    crown.Ball(0.11f, 0x8a5230).At(0.14f, -0.1f, 0).Around(3);
    Shape palm;
    palm.Tube({{0, 0, 0, 0.17f}, {0.08f, 1.4f, 0, 0.12f}, {0.4f, 3, 0, 0.09f}}, paint::kWood)
        .FadingTo(paint::kPaleWood);
    // The crown sits where the trunk's tube ends, so the two must be moved together.
    return palm.Add(crown).At(0.4f, 3, 0);
}

Shape Flamingo() {
    constexpr Paint kPink = 0xff7fb0;
    Shape bird;
    bird.Ring(0.3f, 0.12f, kPink).Glossy();
    bird.Tube(
        {{0, 0, 0.3f, 0.1f}, {0, 0.25f, 0.38f, 0.07f}, {0, 0.45f, 0.28f, 0.06f}, {0, 0.6f, 0.34f, 0.06f}},
        kPink);
    bird.Ball(0.1f, kPink).At(0, 0.6f, 0.37f).Glossy();
    bird.Tube({{0, 0.6f, 0.43f, 0.055f}, {0, 0.57f, 0.53f, 0.04f}, {0, 0.48f, 0.57f, 0}}, paint::kIron);
    bird.Ball(0.018f, paint::kIron).At(0.088f, 0.63f, 0.39f).MirrorX();
    return bird.Ball({0.09f, 0.08f, 0.16f}, kPink.Lighter()).Turned(30, 0, 0).At(0, 0.12f, -0.38f);
}

void AddPool(Object& parent, Object& set) {
    const float farSide = kPoolEdge - kPoolWidth;
    PlaceBackdrop(parent, "Water", Slab(farSide, kPoolEdge, kNearEnd, kFarEnd, kWaterLevel, 0x22b4ec))
        .Get<engine::MeshRenderer>()
        .material.surface = &kRipples;
    Shape rim;
    rim.Box({0.2f, 0.24f, kFarEnd - kNearEnd}, paint::kWhite, 0.04f)
        .At(kPoolEdge, -0.09f, (kNearEnd + kFarEnd) / 2);
    rim.Box({kPoolWidth, 0.24f, 0.24f}, paint::kWhite, 0.04f).At(kPoolEdge - kPoolWidth / 2, -0.09f, kFarEnd);
    PlaceBackdrop(set, "Rim", rim);

    Bob(Place(parent, "Flamingo", Flamingo(), {.at = {-2.05f, kWaterLevel + 0.05f, 3.8f}, .facing = 130}),
        0.025f, 2.4f);
    Shape ball;
    // Three balls, flattened along z and turned by 0, 60 and 120 degrees. Each stands out beyond
    // the others twice around, so three colours make six stripes.
    for (int gore = 0; gore < 3; ++gore)
        ball.Ball({0.2f, 0.2f, 0.17f}, paint::Bright(gore)).Turned(0, gore * 60.0f, 0).Glossy();
    Bob(Place(parent, "Ball", ball, {.at = {-1.1f, kWaterLevel + 0.1f, -0.35f}, .roll = 40}), 0.03f, 1.9f);
}

void AddDeck(Object& set, const Theme& theme) {
    const engine::Pattern planks{PatternKind::Planks, theme.deck.Darker(0.1f), 0.3f};
    // Deck and terrace lie 0.01 below the carpet and the dance floor. At one height the
    // overlapping slabs would flicker.
    PlaceBackdrop(set, "Deck", Slab(kPoolEdge, 14, kNearEnd, kFarEnd, -0.01f, theme.deck), {}, planks);
    PlaceBackdrop(set, "Terrace", Slab(-14, 14, kFarEnd, 16, -0.01f, theme.deck), {}, planks);
    PlaceBackdrop(set, "Carpet", Slab(-0.5f, 0.5f, kNearEnd, 11, 0, theme.carpet));
    PlaceBackdrop(set, "DanceFloor", Slab(0.85f, 3.85f, 1, 6, 0, theme.danceFloor), {},
                  {PatternKind::Checker, theme.danceFloor.Lighter(0.6f), 0.5f});
    Shape trim;
    // A length of 15 around z = 3.5 runs from -4 to 11, just as the carpet does.
    trim.Box({0.05f, 0.012f, 15}, paint::kGold, 0.004f).At(0.5f, 0, 3.5f).MirrorX();
    // Rings the origin, where the man at the front of the queue stands.
    trim.Ring(0.4f, 0.022f, paint::kGold).Glowing(0.5f);
    PlaceBackdrop(set, "Trim", trim);
}

void AddVilla(Object& set, const Theme& theme) {
    // Turned by 180 degrees, so within the villa positive z points towards the queue and positive
    // x to the world's left. A local z of 2.2 is 8.8 in the world.
    Object& villa = Group(set, "Villa", {.at = {0, 0, 11}, .facing = 180});
    Shape walls;
    walls.Block({5.6f, 2.9f, 3}, theme.villa, 0.08f).At(0, 0, -1.5f);
    walls.Block({6, 0.18f, 3.5f}, paint::kWhite, 0.05f).At(0, 2.9f, -1.5f);
    walls.Cylinder(0.13f, 2.9f, paint::kWhite).At(0.95f, 0, 0.15f).MirrorX();
    walls.Heart(0.75f, 0xff4f7a).At(0, 2.75f, 0.35f).Glowing(0.5f);
    PlaceBackdrop(villa, "Walls", walls);
    Door(villa, {.at = {0, 0, 0.01f}}, theme.carpet);
    for (const float side : {-1.0f, 1.0f}) {
        ArchedWindow(villa, {.at = {side * 1.9f, 0.9f, 0.01f}},
                     theme.mood == Mood::Day ? View::Day : View::Dusk);
        Balloons(villa, {.at = {side * 1.1f, 0, 1.8f}}, side > 0 ? 0 : 3);
        Bush(villa, {.at = {side * 2.2f, 0, 0.9f}});
        Hedge(villa, {.at = {side * 5.5f, 0, 0}}, 5);
        // The trunk leans along its own positive x, so facings of 0 on one side and 180 on the
        // other make both palms lean in towards the door.
        Place(villa, "Palm", Palm(),
              {.at = {side * 3.1f, 0, 2.2f}, .facing = 90 + side * 90, .scale = 1.15f});
        Place(villa, "Palm", Palm(), {.at = {side * 4.6f, 0, -2}, .facing = side * 70, .scale = 1.3f});
    }
    Bunting(villa, {.at = {0, 3, 2.2f}}, 5.8f);
}

void AddLounge(Object& set, const Theme& theme) {
    Parasol(set, {.at = {2.5f, 0, 6.9f}}, theme.carpet);
    Counter(set, {.at = {2.3f, 0, 6.5f}, .facing = 180}, 1.6f, theme.danceFloor);
    for (int drink = 0; drink < 4; ++drink)
        Bottle(set, {.at = {1.75f + drink * 0.3f, kCounterHeight, 6.5f}}, paint::Bright(drink));
    PottedPlant(set, {.at = {1.2f, 0, -0.75f}, .scale = 0.9f}, theme.danceFloor);
}

}  // namespace

void PoolParty(Object& parent, int variant) {
    const Theme& theme = kThemes[variant];
    Object& set = Scenery(parent, "PoolParty");
    engine::Lighting& light = Light(set, theme.mood);
    light.shadowCentre = Vec3(0, 0, 2);
    light.shadowRadius = 5;
    // The party is lit, however late it is.
    if (theme.mood == Mood::Night) light.ambientAbove = {0.64f, 0.62f, 0.78f, 1};
    PlaceBackdrop(set, "Sea", Slab(-200, 200, 16, 300, -0.3f, 0x2f9ae8));
    Cloud(set, {.at = {-7, 7, 45}, .scale = 1.3f});
    Cloud(set, {.at = {8, 9.5f, 50}, .scale = 1.5f});
    AddPool(parent, set);
    AddDeck(set, theme);
    AddVilla(set, theme);
    AddLounge(set, theme);
}

}  // namespace content::swap_humans
