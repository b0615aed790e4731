/*
 * Describes each mesh by a key and a function that builds it, so that people of the same shape
 * share one. The builders follow one pattern: fit a Mannequin to the figure, put pieces on it and
 * call Finish. Vertices carry palette slots instead of a person's colours, and PersonMaterial
 * fills those slots.
 */
#include "content/art/people/person_meshes.h"

#include <fmt/format.h>

#include "content/art/people/garments.h"
#include "content/art/people/hair_locks.h"
#include "content/art/people/headgear.h"

namespace art {
namespace {

// Joins the choices as numbers. Bob hair with glasses, no headwear and low detail ends in
// "6/1/0/1" after the figure's number. Reordering an enum therefore changes the keys.
template <class... Choices>
std::string Key(std::string_view part, Choices... choices) {
    return fmt::format("person/{}/{}", part, fmt::join(std::array{static_cast<int>(choices)...}, "/"));
}

engine::MeshData BuildBody(const Look& look, Detail detail, bool slim) {
    Mannequin mannequin(look.figure, detail);
    DressUpperBody(mannequin, look.top);
    DressLowerBody(mannequin, look.bottom, slim);
    const Anatomy& body = mannequin.body;
    // Measuring against skull and torso darkens cloth under the chin and where an arm meets the
    // body.
    return mannequin.Finish([&](Vec3 point) { return std::min(body.Skull(point), body.Torso(point)); }, .7f);
}

// Pushes the mouth forward, so that a kiss also reads from the side.
Vec3 Puckered(Vec3 point) {
    const Vec3 fromMouth = ToHeadSpace(point) - Vec3(0, -.106f, .13f);
    // The full push of .034 applies within a scaled distance of .012 from the mouth and fades to
    // nothing at .05. The factor of .5 on z makes the region reach deeper than it is wide.
    point.z += .034f * Ramp(.05f, .012f, glm::length(fromMouth * Vec3(.9f, 1.15f, .5f)));
    return point;
}

void AddPucker(engine::MeshData& head) {
    engine::MorphTarget& pucker = head.morphTargets.emplace_back();
    for (const engine::Vertex& vertex : head.vertices) {
        pucker.positionOffsets.push_back(Puckered(vertex.position) - vertex.position);
    }
}

engine::MeshData BuildHead(Figure figure, Detail detail) {
    Mannequin mannequin(figure, detail);
    const auto skull = [&](Vec3 point) { return mannequin.body.Skull(point); };
    engine::MeshData head = mannequin.Sculpt({.shape = skull,
                                              .low = kHeadCentre - Vec3(.21f, .23f, .2f),
                                              .high = kHeadCentre + Vec3(.21f, .2f, .21f),
                                              .cell = .008f,
                                              .triangles = 1600,
                                              .bent = Puckered});
    // Leaning the face's normals up and forward lights it evenly, like a portrait.
    for (engine::Vertex& vertex : head.vertices) {
        // The ramp leaves the back of the head, behind z = -.02, with its own normals.
        vertex.normal =
            glm::normalize(vertex.normal + Vec3(0, .2f, .3f) * Ramp(-.02f, .1f, vertex.position.z));
    }
    mannequin.Put(std::move(head), fabric::kSkin, Follows::Head);
    engine::MeshData finished = mannequin.Finish(skull, .45f);
    // Offsets pair with vertices by index, so they are taken after Finish has optimized the mesh.
    AddPucker(finished);
    return finished;
}

engine::MeshData BuildHair(const Look& look, Detail detail) {
    Mannequin mannequin(look.figure, detail);
    const HairLocks locks(look.hair);
    // Measured in head space, the distance is scaled back to body units to match the skull's
    // field.
    const auto hair = [&](Vec3 point) { return locks.Distance(ToHeadSpace(point)) * kHeadScale; };
    // Negative from 8 mm beneath the skin outwards, so hair reaches slightly into the head and
    // leaves no gap at the roots.
    const auto outsideSkull = [&](Vec3 point) { return -mannequin.body.Skull(point) - .008f; };
    // The box is padded by .025 on each side. The larger budget goes by the order of Hair: Long
    // and whatever follows it.
    mannequin.Put(mannequin.Sculpt({.shape = hair,
                                    .mask = outsideSkull,
                                    .low = kHeadCentre + locks.Low() * kHeadScale - .025f,
                                    .high = kHeadCentre + locks.High() * kHeadScale + .025f,
                                    .cell = .0105f,
                                    .triangles = look.hair >= Hair::Long ? 3000 : 2200}),
                  {Slot::Hair, paint::kWhite, .42f}, Follows::Hair);
    AddHeadgear(mannequin, look);
    return mannequin.Finish([&](Vec3 point) { return std::min(hair(point), mannequin.body.Skull(point)); },
                            .7f);
}

}  // namespace

engine::Mesh BodyMesh(const Look& look, Detail detail, bool slim) {
    // Other bottoms drop the flag, so a seated and a standing person in jeans share a mesh.
    slim = slim && look.bottom == Bottom::Skirt;
    return {Key("body", look.figure, look.top, look.bottom, detail, slim),
            [=] { return BuildBody(look, detail, slim); }};
}

engine::Mesh HeadMesh(Figure figure, Detail detail) {
    return {Key("head", figure, detail), [=] { return BuildHead(figure, detail); }};
}

engine::Mesh HairMesh(const Look& look, Detail detail) {
    // The key must list everything that BuildHair and AddHeadgear read from the look. A field used
    // there but absent here would give two different people the same mesh.
    return {Key("hair", look.figure, look.hair, look.eyewear, look.headwear, detail),
            [=] { return BuildHair(look, detail); }};
}

// Eye colour and beard have no slot; the head is drawn with FaceMaterial instead.
engine::Material PersonMaterial(const Look& look) {
    // In the order of Slot.
    return {.palette = {paint::kWhite, look.skinColor, look.hairColor, look.topColor, look.bottomColor,
                        look.shoeColor, look.accentColor}};
}

}  // namespace art
