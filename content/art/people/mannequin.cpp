/*
 * Collects pieces into one skinned mesh. Both forms of Put end in Attach, which weighs the
 * vertices by position and appends them. Finish then shades the whole and moves the mesh out, so
 * it must be the last call.
 */
#include "content/art/people/mannequin.h"

namespace art {

engine::MeshData Mannequin::Sculpt(geometry::Sculpture sculpture) const {
    if (!IsDetailed()) {
        // Low detail turns a budget of 1600 triangles into 480, with a floor of 30 for tiny
        // pieces.
        sculpture.cell *= 1.4f;
        sculpture.triangles = std::max(sculpture.triangles * 3 / 10, 30);
        sculpture.hem = 0;
    }
    return geometry::Sculpt(sculpture);
}

void Mannequin::Put(engine::MeshData piece, Fabric fabric, Follows follows) {
    for (engine::Vertex& vertex : piece.vertices) {
        vertex.color = fabric.tint;
        vertex.slot = static_cast<uint8_t>(fabric.slot);
        vertex.gloss = fabric.gloss;
    }
    Attach(std::move(piece), follows);
}

void Mannequin::Put(const Shape& trinket, Follows follows, const Mat4& pose) {
    // The pose comes first because weights depend on where a vertex rests on the body.
    Attach(geometry::Posed(trinket.Build(), pose), follows);
}

void Mannequin::Attach(engine::MeshData piece, Follows follows) {
    for (engine::Vertex& vertex : piece.vertices) Weigh(vertex, body, follows);
    mesh.Append(piece);
}

engine::MeshData Mannequin::Finish(const distance::Field& neighbours, float strength) {
    constexpr float kLowestCrease = 1.25f;
    for (engine::Vertex& vertex : mesh.vertices) {
        vertex.occlusion *= glm::mix(.8f, 1.0f, Ramp(0, .9f, vertex.position.y));
        if (vertex.position.y < kLowestCrease) continue;
        float closeness = 0;
        for (const float reach : {.015f, .04f}) {
            // A probe in the open lies at least `reach` from the neighbours and adds nothing; one
            // touching them adds half.
            closeness += Clamp01(1 - neighbours(vertex.position + vertex.normal * reach) / reach) / 2;
        }
        vertex.occlusion *= 1 - closeness * strength;
    }
    geometry::Optimize(mesh);
    return std::move(mesh);
}

}  // namespace art
