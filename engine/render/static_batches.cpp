/*
 * Groups static, opaque mesh renderers by look and district and keeps one merged mesh for each
 * group. `Offer` admits a renderer or dismisses one that has changed, and only marks the batch
 * concerned. `Settle` then dismisses the members that were not offered since its last call and
 * rebuilds the marked batches. Members hold pointers to batches, which stay valid because a list
 * never moves its elements.
 */
#include "engine/render/static_batches.h"

#include <algorithm>
#include <utility>

#include "engine/core/object.h"

namespace engine {
namespace {

constexpr float kDistrictMetres = 32;

bool CanBeMerged(const MeshRenderer& renderer) {
    const Material& material = renderer.MaterialInUse();
    return !material.IsSeeThrough() && !material.surface && !material.alwaysOnTop &&
           renderer.GetObject().isStatic;
}

// The material here carries only what a whole batch must share. Colour, palette and shading are
// left out because `Merge` bakes them into the vertices, so a red and a blue crate can share a
// batch. Districts are centred on multiples of 32 metres: x = 40 gives 1.25 and rounds to 1, x =
// 50 gives 1.56 and rounds to 2.
StaticBatches::Look LookOf(const MeshRenderer& renderer) {
    const Material& material = renderer.MaterialInUse();
    const Vec3 position = renderer.GetObject().Position();
    return {{.texture = material.texture,
             .tiling = material.tiling,
             .pattern = material.pattern,
             .twoSided = material.twoSided},
            renderer.GetObject().layer,
            renderer.castShadows,
            renderer.receiveShadows,
            glm::round(Vec2(position.x, position.z) / kDistrictMetres)};
}

}  // namespace

bool StaticBatches::Offer(MeshRenderer& renderer) {
    const auto found = members.find(&renderer);
    if (found == members.end() && !CanBeMerged(renderer)) return false;

    Member& member = found != members.end() ? found->second : members[&renderer];
    // A new renderer may have been given the address of one that is gone.
    if (!member.renderer) {
        // The old piece is still in its batch's mesh, so the batch must be marked before the entry
        // is overwritten.
        Dismiss(member);
        member = {&renderer};
    }
    // A member that changes while merged becomes restless and is not admitted again as long as its
    // entry lasts, so a moving object forces one rebuild, not one per frame.
    if (member.batch && !IsUnchanged(renderer, member)) {
        Dismiss(member);
        member.isRestless = true;
    }
    if (!member.batch && !member.isRestless && CanBeMerged(renderer)) Admit(renderer, member);
    member.offered = true;
    return member.batch != nullptr;
}

void StaticBatches::Admit(MeshRenderer& renderer, Member& member) {
    const Look look = LookOf(renderer);
    const auto found = std::ranges::find(batches, look, &Batch::look);
    Batch& batch = found != batches.end() ? *found : batches.emplace_back(Batch{look});
    batch.changed = true;
    // This snapshot is what `Merge` reads and what `IsUnchanged` compares with on later offers.
    member.piece = {renderer.mesh, renderer.MaterialInUse(), renderer.GetObject().WorldMatrix()};
    member.batch = &batch;
    member.order = ++admitted;
}

// Needs a member with a batch. The district is not compared, since an equal matrix means that the
// object has not moved.
bool StaticBatches::IsUnchanged(const MeshRenderer& renderer, const Member& member) {
    const Look& look = member.batch->look;
    return renderer.mesh == member.piece.mesh && renderer.GetObject().WorldMatrix() == member.piece.matrix &&
           renderer.MaterialInUse() == member.piece.material && renderer.GetObject().layer == look.layer &&
           renderer.castShadows == look.castShadows && renderer.receiveShadows == look.receiveShadows;
}

void StaticBatches::Dismiss(Member& member) {
    if (member.batch) member.batch->changed = true;
    member.batch = nullptr;
}

void StaticBatches::Settle() {
    for (auto& [renderer, member] : members) {
        // The exchange comes first so that the flag is cleared for every member, batched or not,
        // ready for the next frame.
        if (std::exchange(member.offered, false) || !member.batch) continue;
        Dismiss(member);
        // Merging anew for every blink of a lamp would cost far more than its draw call.
        member.isRestless = ++member.timesHidden > 1;
    }
    std::erase_if(members, [](const auto& entry) { return !entry.second.renderer; });

    for (Batch& batch : batches) {
        if (!std::exchange(batch.changed, false)) continue;
        std::vector<Piece> pieces = PiecesOf(batch);
        batch.mesh =
            pieces.empty() ? Mesh() : Mesh("", [pieces = std::move(pieces)] { return Merge(pieces); });
    }
    // A batch left without pieces has an unset mesh. No member points to it any more, so it can
    // go.
    batches.remove_if([](const Batch& batch) { return !batch.mesh; });
}

std::vector<StaticBatches::Piece> StaticBatches::PiecesOf(const Batch& batch) const {
    std::vector<const Member*> chosen;
    for (const auto& [renderer, member] : members) {
        if (member.batch == &batch) chosen.push_back(&member);
    }
    // The map has no dependable order; sorting by admission gives the pieces a stable one.
    std::ranges::sort(chosen, {}, &Member::order);
    std::vector<Piece> pieces;
    for (const Member* member : chosen) pieces.push_back(member->piece);
    return pieces;
}

MeshData StaticBatches::Merge(std::vector<Piece> pieces) {
    // Small things stand in front of floors and walls: drawn first, they spare the pixels that they hide.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) {
        return glm::length(piece.mesh.Bounds().Transformed(piece.matrix).Size());
    });
    MeshData merged;
    for (const Piece& piece : pieces) {
        const std::size_t first = merged.vertices.size();
        merged.Append(piece.mesh.Data(), piece.matrix);
        // Only the vertices just appended are touched, so earlier pieces are not tinted twice.
        for (Vertex& vertex : std::span(merged.vertices).subspan(first)) {
            vertex.color = vertex.color * piece.material.color * piece.material.PaletteColor(vertex.slot);
            // The batch's look does not record shading, so unlit pieces carry it as full emission.
            if (piece.material.shading == Shading::Unlit) vertex.emission = 1;
        }
    }
    return merged;
}

}  // namespace engine
