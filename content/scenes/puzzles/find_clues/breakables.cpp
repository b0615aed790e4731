/*
 * Makes the vase and the piggy bank, each as an intact model and a ring of shards under one tagged
 * object. Vase and PiggyBank only shape the model and choose a box; Breakable adds the rest. A
 * per-frame watch there waits for the intact model to be switched off, and then removes the
 * collider and plays the crash.
 */
#include "content/scenes/puzzles/find_clues/hiding_places.h"
#include "engine/physics/collider.h"
#include "game/minigames/puzzles/findclues/select_clues.h"

namespace content::find_clues {
namespace {

using art::Paint;
using art::Shape;

Shape Shards(Paint color) {
    constexpr int kCount = 9;
    Shape shards;
    for (int shard = 0; shard < kCount; ++shard) {
        // Each shard is tilted, moved out from the middle and then turned about it in steps of 40
        // degrees, which spreads the nine in a ring. Shards 0, 3 and 6 are the lighter ones.
        shards
            .Extrusion({{-0.06f, 0}, {0.07f, 0.02f}, {0, 0.12f}}, 0.025f,
                       shard % 3 ? color : color.Lighter(0.7f))
            .Turned(70, 83.0f * shard, 0)
            .At(shard % 2 ? 0.25f : 0.3f, 0.02f, 0)
            .Turned(0, 360.0f * shard / kCount, 0);
    }
    return shards;
}

Object& Breakable(Object& parent, std::string name, const Shape& shape, Paint color, const Vec3& size,
                  const art::Placement& placement) {
    Object& thing = art::Group(parent, std::move(name), placement);
    thing.tag = MiniGames::FindClues::SelectClues::kBreakableTag;
    Object& intact = art::Place(thing, "Intact", shape);
    art::PlaceBackdrop(thing, "Shards", Shards(color)).SetActive(false);
    auto& collider = thing.Add<BoxCollider>(size);
    // Half the height up, so that the box stands on the thing's base.
    collider.center = {0, size.y / 2, 0};
    ParticleSystem& crash = fx::Stars(thing, {.at = collider.center, .scale = 1.3f});
    // The collider goes with what it stood for, or it would shield the clue inside.
    EachFrame(thing, [&] {
        // The collider also serves as the mark that the break has been dealt with, so the crash
        // plays once.
        if (intact.IsActive() || !collider.IsEnabled()) return;
        collider.SetEnabled(false);
        crash.Play();
    });
    return thing;
}

}  // namespace

Object& Vase(Object& parent, const art::Placement& placement) {
    constexpr Paint kChina = 0x3f70e8;
    Shape vase;
    vase.Lathe({{0.245f, 0}, {0.3f, 0.2f}, {0.26f, 0.42f}, {0.12f, 0.6f}, {0.17f, 0.74f}}, 0xf4f8ff).Glossy();
    vase.Cylinder(0.16f, 0.01f, kChina.Darker(0.6f)).At(0, 0.72f, 0);
    for (const Vec2& band : {Vec2{0.255f, 0.03f}, Vec2{0.255f, 0.42f}, Vec2{0.165f, 0.74f}}) {
        vase.Ring(band.x, 0.022f, kChina).At(0, band.y, 0);
    }
    // One dot set into the widest part of the vase, repeated in steps of 45 degrees.
    vase.Ball({0.06f, 0.09f, 0.02f}, kChina).At(0, 0.23f, 0.29f).Around(8);
    return Breakable(parent, "Vase", vase, kChina, {0.54f, 0.72f, 0.5f}, placement);
}

Object& PiggyBank(Object& parent, const art::Placement& placement) {
    constexpr Paint kPink = 0xff9ac0;
    Shape pig;
    pig.Ball({0.3f, 0.26f, 0.27f}, kPink).At(0, 0.22f, 0).Glossy();
    pig.Block({0.46f, 0.17f, 0.38f}, kPink, 0.07f);
    pig.Cylinder(0.085f, 0.08f, 0xff70a8, 0.025f).Turned(-70, 0, 0).At(0, 0.25f, -0.24f);
    pig.Ball(0.017f, 0x8a2858).At(0.03f, 0.28f, -0.315f).MirrorX();
    pig.Ball(0.028f, 0x3b2260).At(0.11f, 0.37f, -0.19f).MirrorX();
    pig.Cone(0.075f, 0.01f, 0.13f, 0xff70a8).Turned(0, 0, -30).At(0.16f, 0.4f, -0.04f).MirrorX();
    // The body's top is at 0.22 + 0.26 = 0.48, so the coin, 0.06 in radius, stands partly sunk in
    // its back. The box below ends at 0.48 and leaves the coin's top out.
    pig.Cylinder(0.06f, 0.02f, art::paint::kGold).Turned(90, 0, 0).At(0, 0.5f, 0).Glossy();
    return Breakable(parent, "PiggyBank", pig, kPink, {0.56f, 0.48f, 0.5f}, placement);
}

}  // namespace content::find_clues
