/*
 * Builds the four props that can be dragged off a clue. Each builder models a shape that stands on
 * its origin and hands it to LooseProp with the size of its collision box. LooseProp adds the
 * collider, the rigid body and the dragging, and KeptInView puts the body back whenever it strays
 * out of bounds.
 */
#include "content/scenes/puzzles/find_clues/hiding_places.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/input/drag_rigidbody.h"

namespace content::find_clues {
namespace {

using art::Shape;

// Holds a body within what the camera shows of the room. Walls could not: they would catch the finger's ray.
class KeptInView : public Behaviour {
    void LateUpdate() override {
        // The limits hold for the origin, at the prop's foot, so its sides may reach beyond them.
        // The lowest height is a little under the floor, so a resting prop that sinks slightly is
        // left alone.
        constexpr Vec3 kLeast{-1.3f, -0.05f, -1.6f};
        constexpr Vec3 kMost{1.3f, 1.9f, 1.95f};
        const Vec3 position = GetObject().Position();
        const Vec3 kept = glm::clamp(position, kLeast, kMost);
        if (kept == position) return;
        GetObject().SetPosition(kept);
        // An axis within bounds comes out of the clamp unchanged, so the exact comparison works. A
        // prop at x = 1.5 goes back to 1.3 and its velocity is multiplied by (0, 1, 1): it stops
        // at the edge but can still slide along it.
        GetObject().Get<Rigidbody>().velocity *= Vec3(glm::equal(kept, position));
    }
};

Object& LooseProp(Object& parent, std::string name, const Shape& shape, const Vec3& size, float facing) {
    Object& prop = art::Place(parent, std::move(name), shape, {.facing = facing});
    prop.layer = LayerNamed(DragRigidbody::kLayerName);
    auto& collider = prop.Add<BoxCollider>(size);
    collider.center = {0, size.y / 2, 0};
    collider.friction = 0.4f;
    auto& body = prop.Add<Rigidbody>();
    body.mass = 3;
    body.linearDamping = 0.5f;
    body.angularDamping = 0.8f;
    prop.Add<DragRigidbody>();
    prop.Add<KeptInView>();
    return prop;
}

Object& Parcel(Object& parent) {
    constexpr Vec3 kSize{0.56f, 0.38f, 0.48f};
    Shape parcel;
    parcel.Block(kSize, 0xe0a058, 0.02f);
    parcel.Block({0.11f, kSize.y + 0.006f, kSize.z + 0.01f}, 0xfff0c8, 0.02f);
    parcel.Box({0.14f, 0.1f, 0.01f}, 0xffffff, 0).At(0.17f, 0.13f, -kSize.z / 2);
    return LooseProp(parent, "Parcel", parcel, kSize, 10);
}

Object& Suitcase(Object& parent) {
    constexpr Vec3 kSize{0.64f, 0.26f, 0.48f};
    Shape suitcase;
    suitcase.Block(kSize, 0x3f90f0, 0.05f).Glossy();
    suitcase.Box({0.65f, 0.025f, 0.49f}, 0x2c4aa8).At(0, 0.13f, 0);
    suitcase.Block({0.06f, 0.268f, 0.496f}, 0xffc84a, 0.028f).At(0.19f, 0, 0).MirrorX();
    suitcase.Ring(0.075f, 0.018f, 0x7a4628).At(0, 0.13f, -0.24f);
    suitcase.Cylinder(0.07f, 0.264f, 0xff7080, 0).At(0.03f, 0, 0.06f);
    return LooseProp(parent, "Suitcase", suitcase, kSize, -8);
}

Object& Pouf(Object& parent) {
    Shape pouf;
    pouf.Cylinder(0.31f, 0.32f, 0xf0507c, 0.09f);
    pouf.Ring(0.305f, 0.018f, 0xffd060).At(0, 0.16f, 0);
    pouf.Ball({0.03f, 0.012f, 0.03f}, 0xffd060).At(0.12f, 0.32f, 0).Around(5);
    // The box is narrower than the round pouf, 0.56 against 0.62, since its corners already stand
    // out beyond the round side.
    return LooseProp(parent, "Pouf", pouf, {0.56f, 0.32f, 0.56f}, 0);
}

Object& LaundryBasket(Object& parent) {
    Shape basket;
    basket.Block({0.54f, 0.32f, 0.46f}, 0x9a5830, 0.04f);
    basket.Box({0.56f, 0.03f, 0.48f}, 0xe8b478).At(0, 0.07f, 0).Repeat(4, {0, 0.08f, 0});
    for (int garment = 0; garment < 4; ++garment) {
        basket.Ball({0.15f, 0.07f, 0.11f}, art::paint::Bright(garment + 2)).At(0.1f, 0.34f, 0.04f);
        // Turned after it was moved, the garment swings round the middle of the basket, so the
        // four land a quarter turn apart.
        basket.Turned(0, 90.0f * garment, 0);
    }
    return LooseProp(parent, "LaundryBasket", basket, {0.56f, 0.38f, 0.48f}, -5);
}

}  // namespace

std::vector<Ref<Object>> LooseProps(Object& parent) {
    return {Parcel(parent), Suitcase(parent), Pouf(parent), LaundryBasket(parent)};
}

}  // namespace content::find_clues
