#include "content/scenes/puzzles/find_clues/hiding_places.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/puzzles/findclues/blendble_objects_bool.h"
#include "game/minigames/puzzles/findclues/select_clues.h"

namespace content::find_clues {
namespace {

using art::Paint;
using art::Shape;
using namespace MiniGames::FindClues;

// A point of a cloth, from two coordinates between 0 and 1.
using Drape = Vec3 (*)(float u, float v, bool isOpen);

struct Cloth {
    const char* name;
    Drape drape;
    Paint color;
    Paint stripes;
    // The steps across each stripe and along it. Few, since props collide with every triangle.
    glm::ivec2 steps;
};

// Seven stripes side by side along u.
MeshData Weave(const Cloth& cloth, bool isOpen) {
    constexpr int kStripes = 7;
    Shape shape;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const auto surface = [&](float u, float v) {
            return cloth.drape((stripe + u) / kStripes, v, isOpen);
        };
        shape.Loft(cloth.steps.x, cloth.steps.y, surface, stripe % 2 == 0 ? cloth.color : cloth.stripes)
            .TwoSided();
    }
    return shape.Build();
}

Object& SoftThing(Object& parent, const Cloth& cloth, const art::Placement& placement) {
    const Mesh mesh(std::string("find-clues/") + cloth.name, [cloth] {
        MeshData closed = Weave(cloth, /*isOpen=*/false);
        closed.AddMorphTarget(Weave(cloth, /*isOpen=*/true));
        return closed;
    });
    Object& thing = art::Group(parent, cloth.name, placement);
    thing.tag = SelectClues::kSoftTag;
    thing.Add<SkinnedMeshRenderer>(mesh);
    thing.Add<MeshCollider>(mesh);
    thing.Add<BlendbleObjectsBool>();
    return thing;
}

// The height of a hump over the origin that has room for a clue.
float Lump(float x, float z) {
    return 0.21f * glm::smoothstep(1.0f, 0.5f, glm::length(Vec2(x / 0.58f, z / 0.48f)));
}

// From 0 at both ends to 1 on each of that many folds.
float Pleats(float along, int count) {
    return std::abs(std::sin(along * static_cast<float>(count) * kPi));
}

// Thrown back to the foot of the bed.
Vec3 DuvetDrape(float u, float v, bool isOpen) {
    const float x = (u - 0.5f) * 1.86f;
    const float overhang = 0.2f * glm::smoothstep(0.85f, 0.93f, std::abs(x));
    const float z = -1.07f + v * (isOpen ? 0.5f : 1.55f);
    const float rise = isOpen ? 0.16f * Pleats(v, 2) : Lump(x, z) + 0.025f * Pleats(v, 4);
    return {x, 0.02f + rise - std::max(overhang, 0.2f * glm::smoothstep(-0.98f, -1.07f, z)), z};
}

// Rucked up to the right.
Vec3 RugDrape(float u, float v, bool isOpen) {
    const float x = 0.72f - (1 - u) * (isOpen ? 0.36f : 1.44f);
    const float z = (v - 0.5f) * 0.98f;
    return {x, 0.012f + (isOpen ? 0.17f * Pleats(u, 3) : Lump(x, z)), z};
}

// Drawn to the right.
Vec3 CurtainDrape(float u, float v, bool isOpen) {
    const float width = isOpen ? 0.2f + 0.16f * v * v : 1.16f;
    return {0.58f - (1 - u) * width, v * 1.3f - 0.06f, -0.22f - 0.07f * Pleats(u, 7)};
}

}  // namespace

Object& Duvet(Object& parent, const art::Placement& placement) {
    return SoftThing(parent, {"Duvet", DuvetDrape, 0x9a6cf0, 0xc0a0ff, {3, 16}}, placement);
}

Object& LumpyRug(Object& parent, const art::Placement& placement) {
    return SoftThing(parent, {"Rug", RugDrape, 0x20b0b0, 0x90e8d8, {3, 8}}, placement);
}

Object& Curtain(Object& parent, const art::Placement& placement) {
    Object& curtain = SoftThing(parent, {"Curtain", CurtainDrape, 0xf85878, 0xff8098, {5, 4}}, placement);
    Shape rail;
    rail.Rod({-0.64f, 0, 0}, {0.64f, 0, 0}, 0.03f, art::paint::kGold);
    rail.Ball(0.055f, art::paint::kGold).At(0.66f, 0, 0).MirrorX();
    art::Place(curtain, "Rail", rail, {.at = {0, 1.25f, -0.25f}});
    Shape pull;
    pull.Rod({0, 0, 0}, {0, 0.5f, 0}, 0.01f, art::paint::kGold);
    pull.Cone(0.05f, 0.015f, 0.14f, art::paint::kGold).At(0, -0.12f, 0);
    art::PlaceBackdrop(curtain, "Pull", pull, {.at = {0.46f, 0.58f, -0.32f}});
    return curtain;
}

}  // namespace content::find_clues
