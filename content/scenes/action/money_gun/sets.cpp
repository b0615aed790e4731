/*
 * Builds the night club and the toy gun out of simple solids. NightClub makes the room first, as
 * the rest hangs on its root and walls, then adds the dance floor, the stage on the back wall and
 * the winners' corner on the front wall. Those two share the helpers for lights, sign and truss,
 * which work in the wall's own space with z pointing into the room. Calls such as At or Turned act
 * on the piece added last.
 */
#include "content/scenes/action/money_gun/sets.h"

#include "content/art/widgets/markers.h"

namespace content::money_gun {

namespace {

using namespace art;
using engine::Object;

constexpr float kBackWall = 7.2f;
constexpr float kFrontWall = -5.8f;
constexpr Paint kCabinet = 0x352860;

Shape DanceFloor(const ClubStyle& style) {
    constexpr int kColumns = 8;
    constexpr int kRows = 7;
    constexpr float kTile = 0.64f;
    const Paint lights[] = {style.neon, style.colors.drapes, style.colors.upholstery, style.colors.wall};
    Shape floor;
    for (int tile = 0; tile < kColumns * kRows; ++tile) {
        const int column = tile % kColumns;
        const int row = tile / kColumns;
        // Two steps of colour per row keep a tile from matching its neighbours: column 0 runs 0,
        // 2, 0, 2 towards the stage, and column 1 runs 1, 3, 1, 3. The last row's centre lies at z
        // 1.2 + 6 * 0.64 = 5.04.
        floor.Flat(Vec2(kTile - 0.05f), lights[(column + row * 2) % 4].Lighter(0.2f))
            .At((column - (kColumns - 1) / 2.0f) * kTile, 0.006f, 1.2f + row * kTile)
            .Glowing(0.35f);
    }
    return floor;
}

Shape Speaker(Paint neon) {
    Shape cone;
    cone.Ring(0.22f, 0.025f, neon).Glowing();
    cone.Ball({0.2f, 0.03f, 0.2f}, paint::kIron);
    cone.Ball(0.07f, paint::kSteel).Glossy();
    Shape speaker;
    speaker.Block({0.66f, 1.4f, 0.5f}, kCabinet, 0.04f);
    // The cone is made facing up, so it is turned to face +z before it moves to the cabinet's
    // front, at half the depth of 0.5. Its copy sits 0.62 higher, at 1.0 of 1.4.
    return speaker.Add(cone).Turned(90, 0, 0).At(0, 0.38f, 0.25f).Repeat(2, {0, 0.62f, 0});
}

Shape MirrorBall() {
    constexpr int kFacets = 150;
    constexpr float kRadius = 0.36f;
    Shape ball;
    ball.Ball(kRadius - 0.01f, 0x8880c0);
    ball.Rod({0, 0, 0}, {0, 4, 0}, 0.012f, paint::kSteel);
    for (int facet = 0; facet < kFacets; ++facet) {
        // Equal steps in height give each facet the same share of the sphere, and the golden angle
        // keeps neighbours from lining up. The sine runs from -0.993 for facet 0 to 0.993 for
        // facet 149, so asin stays within its range and the poles are left just free.
        const float latitude = glm::degrees(std::asin(2 * (facet + 0.5f) / kFacets - 1));
        // Moved out to the radius first and turned after, so that it swings round the ball's
        // centre. In the other order the facets would pile up in one spot.
        ball.Panel(Vec2(0.09f), paint::Bright(facet).Lighter(0.55f + 0.45f * Scatter(facet)))
            .At(0, 0, kRadius)
            .Turned(latitude, facet * kGoldenAngle, 0)
            .Glowing(0.7f);
    }
    return ball;
}

// Bars of light that rise and fall like a sound meter's.
Shape LightWall(const ClubStyle& style) {
    constexpr int kBars = 21;
    Shape wall;
    wall.Panel({7, 7}, kCabinet).FadingTo(style.colors.dado).At(0, 3.5f, 0.07f).Glossy(0);
    for (int bar = 0; bar < kBars; ++bar) {
        // Runs from 0 to 1 across the wall. Bar 10 gives 0.5, so it stands at x 0 in neon before
        // the cabinet tint; the outer bars stand at -3.1 and 3.1 in the upholstery colour.
        const float along = static_cast<float>(bar) / (kBars - 1);
        wall.Panel({0.25f, 0.13f},
                   style.neon.Mixed(style.colors.upholstery, std::abs(2 * along - 1)).Mixed(kCabinet, 0.25f))
            .Glowing(0.8f)
            .At((along - 0.5f) * 6.2f, 0.5f, 0.09f)
            .Repeat(5 + static_cast<int>(Scatter(bar) * 6), {0, 0.19f, 0});
    }
    return wall;
}

// The layers step out from the wall, frame at 0.14, face at 0.17 and name at 0.23, so that none
// hides the next. The face is 0.14 smaller both ways, which leaves a glowing rim of 0.07.
void AddSign(Object& wall, const ClubStyle& style, float height) {
    Shape sign;
    sign.Box({2.9f, 0.85f, 0.08f}, style.neon, 0.04f).At(0, height, 0.14f).Glowing();
    sign.Box({2.76f, 0.71f, 0.08f}, kCabinet, 0.04f).At(0, height, 0.17f);
    for (const float edge : {-0.5f, 0.5f})
        sign.Ball(0.05f, paint::kLampLight)
            .Sides(6)
            .Glowing()
            .At(-1.4f, height + edge, 0.16f)
            .Repeat(11, {0.28f, 0, 0});
    PlaceBackdrop(wall, "Sign", sign);
    WorldLabel(Group(wall, "Name", {.at = {0, height, 0.23f}, .facing = 180}), style.name, {}, {2.5f, 0.62f});
}

// Spotlights in the club's colours, high enough that only a tall screen finds them.
void AddTruss(Object& wall, const ClubStyle& style, float height) {
    const Paint colors[] = {style.neon, style.colors.upholstery, style.colors.drapes};
    LightingTruss(wall, {.at = {0, height, 0.9f}}, 6.4f, colors);
}

void AddStage(const RoomShell& room, const ClubStyle& style) {
    Object& wall = Group(room.root, "Stage", room.OnBackWall(0));
    PlaceBackdrop(wall, "Lights", LightWall(style));
    AddSign(wall, style, 2.75f);
    AddTruss(wall, style, 4.3f);
    Shape stage;
    stage.Block({7, 0.35f, 1.5f}, style.colors.dado, 0.04f).At(0, 0, 0.75f);
    stage.Box({7, 0.05f, 0.04f}, style.neon).At(0, 0.3f, 1.51f).Glowing();
    stage.Add(Speaker(style.neon)).At(1.9f, 0.35f, 0.9f).MirrorX();
    stage.Block({1.7f, 0.85f, 0.6f}, kCabinet, 0.04f).At(0, 0.35f, 0.9f);
    stage.Cylinder(0.24f, 0.04f, paint::kSteel).At(0.45f, 1.2f, 0.9f).MirrorX();
    stage.Heart(0.5f, style.neon).At(0, 0.8f, 1.2f).Glowing();
    PlaceBackdrop(wall, "Stage", stage);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 aloft{side * 1.72f, 3.05f, 4.8f};
        PlaceBackdrop(room.root, "MirrorBall", MirrorBall(), {.at = aloft});
        Halo(room.root, aloft, 1.7f, style.neon);
    }
}

void AddWinnersCorner(const RoomShell& room, const ClubStyle& style) {
    Object& wall = Group(room.root, "WinnersCorner", room.OnFrontWall(0));
    PlaceBackdrop(wall, "Lights", LightWall(style));
    AddSign(wall, style, 3.1f);
    AddTruss(wall, style, 4.3f);
    for (const float side : {-1.0f, 1.0f}) {
        Decal(wall, style.emblem, 0.7f, {.at = {side * 1.95f, 3.1f, 0.2f}});
        Balloons(wall, {.at = {side * 1.9f, 0, 1.4f}, .scale = 1.4f}, side > 0 ? 1 : 4);
    }
    Rug(room.root, {.at = {0, 0, -1.2f}}, 1.6f, style.colors.drapes);
}

}  // namespace

void NightClub(Object& parent, const ClubStyle& style) {
    const RoomShell room = Room(parent, {.colors = style.colors, .back = kBackWall, .front = kFrontWall});
    auto& light = *room.root.FindInChildren<engine::Lighting>(true);
    // From above, so that faces are lit from whichever end they are seen.
    light.toSun = {-0.25f, 0.92f, -0.25f};
    light.ambientAbove = {0.78f, 0.76f, 0.84f, 1};
    light.ambientBelow = {0.8f, 0.7f, 0.74f, 1};
    // With the radius below, this covers z from -3.1 to 5.9, which takes in both the farthest
    // dancers and the men lined up behind her.
    light.shadowCentre = Vec3(0, 0.7f, 1.4f);
    light.shadowRadius = 4.5f;
    PlaceBackdrop(room.root, "DanceFloor", DanceFloor(style));
    AddStage(room, style);
    AddWinnersCorner(room, style);
}

Object& MoneyGunProp(Object& parent) {
    constexpr Paint kNotes = 0x5cd070;
    Shape gun;
    gun.Box({0.05f, 0.17f, 0.07f}, 0xff4f9a, 0.02f).Turned(12, 0, 0).Glossy();
    gun.Box({0.16f, 0.13f, 0.42f}, paint::kGold, 0.035f).At(0, kMuzzle.y, 0.15f).Glossy();
    // The nozzle ends at z 0.41, just short of kMuzzle, so the notes appear outside it and not
    // within.
    gun.Box({0.21f, 0.1f, 0.08f}, 0xff4f9a, 0.03f).At(kMuzzle - Vec3(0, 0, 0.05f)).Glossy();
    gun.Box({0.12f, 0.07f, 0.24f}, kNotes, 0.006f).At(0, kMuzzle.y + 0.09f, 0.12f);
    // Wider and higher than the stack by 0.006, so the band shows on its faces instead of
    // vanishing inside.
    gun.Box({0.126f, 0.076f, 0.05f}, paint::kCream, 0.006f).At(0, kMuzzle.y + 0.09f, 0.12f);
    gun.Heart(0.1f, 0xff4f9a).Turned(0, 90, 0).At(0.08f, kMuzzle.y, 0.15f).MirrorX();
    return Place(parent, "MoneyGun", gun);
}

}  // namespace content::money_gun
