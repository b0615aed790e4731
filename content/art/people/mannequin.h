#pragma once

#include "content/art/people/skin_weights.h"
#include "content/art/shapes/sculpt.h"
#include "content/art/shapes/shape.h"

namespace art {

// The entries of a person's palette. Meshes name these, never colours, so that people can share them.
enum class Slot : uint8_t { Plain, Skin, Hair, Top, Bottom, Shoes, Accent };

struct Fabric {
    Slot slot = Slot::Plain;
    // Multiplies the slot's colour.
    Paint tint = paint::kWhite;
    float gloss = .06f;
};

namespace fabric {
inline constexpr Paint kShaded = 0xccc8d4;
inline constexpr Fabric kSkin{Slot::Skin, paint::kWhite, .1f};
inline constexpr Fabric kTop{Slot::Top};
inline constexpr Fabric kTopTrim{Slot::Top, kShaded};
inline constexpr Fabric kBottom{Slot::Bottom};
inline constexpr Fabric kBottomTrim{Slot::Bottom, kShaded};
inline constexpr Fabric kAccent{Slot::Accent};
inline constexpr Fabric kLinen{};
inline constexpr Fabric kGold{Slot::Plain, 0xffd24a, .7f};
}  // namespace fabric

// Collects the pieces of one skinned mesh, fitted to one figure at one level of detail.
class Mannequin {
public:
    Mannequin(Figure figure, Detail detail) : body(figure), detail(detail) {}

    // Sculpts as finely as the level of detail allows.
    engine::MeshData Sculpt(geometry::Sculpture sculpture) const;
    void Put(engine::MeshData piece, Fabric fabric, Follows follows);
    // The shape keeps its own colours and slots.
    void Put(const Shape& trinket, Follows follows, const Mat4& pose = Mat4(1));
    // Darkens what lies close to the `neighbours`, by up to `strength`, and hands over the mesh.
    engine::MeshData Finish(const distance::Field& neighbours, float strength);

    bool IsDetailed() const { return detail == Detail::Full; }

    const Anatomy body;

private:
    void Attach(engine::MeshData piece, Follows follows);

    Detail detail;
    engine::MeshData mesh;
};

// Shape::InSlot for a person's palette.
inline int SlotIndex(Slot slot) {
    return static_cast<int>(slot);
}

}  // namespace art
