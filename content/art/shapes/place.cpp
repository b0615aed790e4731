/*
 * Creates child objects from a Placement and gives them something to show: a mesh, an emoji or a
 * glow. All of them go through Group, which is the one spot where a placement becomes a local
 * transform. The caller gets a reference to the new object, which hangs below the given parent.
 */
#include "content/art/shapes/place.h"

#include "engine/render/sprite_renderer.h"

namespace art {

using engine::Object;

Object& Group(Object& parent, std::string name, const Placement& placement) {
    Object& group = parent.Create(std::move(name));
    group.SetLocalPosition(placement.at);
    // The angles go in as x, y, z, hence pitch, facing, roll.
    group.SetLocalEulerAngles({placement.pitch, placement.facing, placement.roll});
    group.SetLocalScale(Vec3(placement.scale));
    return group;
}

Object& Scenery(Object& parent, std::string name, const Placement& placement) {
    Object& scenery = Group(parent, std::move(name), placement);
    scenery.isStatic = true;
    return scenery;
}

Object& Place(Object& parent, std::string name, const Shape& shape, const Placement& placement) {
    Object& placed = Group(parent, std::move(name), placement);
    placed.Add<engine::MeshRenderer>(shape.ToMesh());
    return placed;
}

Object& PlaceBackdrop(Object& parent, std::string name, const Shape& shape, const Placement& placement,
                      const engine::Pattern& pattern) {
    Object& placed = Group(parent, std::move(name), placement);
    // Only the pattern is named, so the material's other fields keep their defaults.
    placed.Add<engine::MeshRenderer>(shape.ToMesh(), engine::Material{.pattern = pattern}).castShadows =
        false;
    return placed;
}

Object& Decal(Object& parent, std::string_view emoji, float size, const Placement& placement) {
    Object& decal = Group(parent, "Decal", placement);
    // A sprite reads from behind, and the kit's things from the front.
    Group(decal, "Emoji", {.facing = 180})
        .Add<engine::SpriteRenderer>(engine::Sprite::Emoji(emoji, engine::EmojiBorder::None), size);
    return decal;
}

Object& Halo(Object& parent, Vec3 at, float size, Paint color) {
    constexpr float kStrength = .45f;
    Object& halo = Group(parent, "Halo", {.at = at});
    auto& sprite = halo.Add<engine::SpriteRenderer>(engine::Sprite::Glow(), size);
    sprite.billboard = true;
    sprite.material.blending = engine::Blending::Additive;
    // The alpha of `color` is ignored in favour of the fixed strength. Additive blending only
    // brightens what lies behind.
    sprite.material.color = {color.r, color.g, color.b, kStrength};
    return halo;
}

}  // namespace art
