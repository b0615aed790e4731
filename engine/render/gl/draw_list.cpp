/*
 * Turns the scenes' renderers, settled batches and particle systems into one flat list of draws.
 * `GatherMeshes` offers still renderers to the batches, keeps the rest loose, loads the meshes of
 * both into the store together and then builds the draws. These point at materials, renderers and
 * the store's meshes, so none of those may go while the list is in use.
 */
#include "engine/render/gl/draw_list.h"

#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/particles/particle_system.h"

namespace engine::gl {
namespace {

// The determinant is the factor by which the matrix scales volume: a scale of 0.001 on each axis
// gives 1e-9 and stays, a zero on one axis gives 0 and goes. The negated test also drops NaN.
// `MeshPass::Draw` inverts this matrix, which a flat one would not allow.
bool IsFlattenedAway(const Mat4& matrix) {
    constexpr float kSmallestVolume = 1e-15f;
    return !(std::abs(glm::determinant(glm::mat3(matrix))) > kSmallestVolume);
}

bool IsMorphed(const SkinnedMeshRenderer& renderer) {
    for (int shape = 0; shape < std::ssize(renderer.mesh.Data().morphTargets); ++shape) {
        if (renderer.GetBlendShapeWeight(shape) != 0) return true;
    }
    return false;
}

MeshDraw DrawOf(const MeshRenderer& renderer, MeshStore& store) {
    const Material& material = renderer.MaterialInUse();
    MeshDraw draw{&store.Find(renderer.mesh),
                  &material,
                  renderer.GetObject().WorldMatrix(),
                  renderer.mesh.Bounds(),
                  renderer.GetObject().layer,
                  renderer.castShadows && !material.IsSeeThrough() && !material.alwaysOnTop,
                  renderer.receiveShadows,
                  dynamic_cast<const SkinnedMeshRenderer*>(&renderer)};
    if (draw.skinned && !draw.gpu->IsEmpty()) {
        draw.pose = SkinPose(*draw.skinned);
        draw.bounds = draw.pose.bounds;
        if (IsMorphed(*draw.skinned)) {
            // The stored mesh lacks the blended shape, so its vertices are streamed instead. With
            // bones, the pose's bounds stay in force.
            const MeshData morphed = draw.skinned->MorphedMesh();
            draw.gpu = &store.Stream(morphed);
            if (!draw.pose.HasBones()) draw.bounds = morphed.Bounds();
        }
    }
    // Up to here the bounds are in the mesh's own space.
    draw.bounds = draw.bounds.Transformed(draw.matrix);
    return draw;
}

// The matrix stays at identity and the bounds go in untransformed, so a batch's vertices must
// already be in world space.
MeshDraw DrawOf(const StaticBatches::Batch& batch, MeshStore& store) {
    return {.gpu = &store.Find(batch.mesh),
            .material = &batch.look.material,
            .bounds = batch.mesh.Bounds(),
            .layer = batch.look.layer,
            .castShadows = batch.look.castShadows,
            .receiveShadows = batch.look.receiveShadows,
            .batch = batch.mesh};
}

// Bakes every particle into one world-space mesh, so that a system costs one draw. It casts no
// shadow, as the flags keep their defaults.
MeshDraw DrawOf(const ParticleSystem& system, MeshStore& store) {
    MeshData all;
    for (const ParticleLook& particle : system.Looks()) {
        const std::size_t first = all.vertices.size();
        const Mat4 pose = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(particle.tumble);
        all.Append(system.mesh.Data(), glm::scale(pose, Vec3(particle.size)));
        // Tints just the vertices that this particle added.
        for (Vertex& vertex : std::span(all.vertices).subspan(first))
            vertex.color = vertex.color * particle.color;
    }
    return {&store.Stream(all), &system.material, Mat4(1), all.Bounds(), system.GetObject().layer};
}

}  // namespace

std::vector<MeshDraw> GatherMeshes(MeshStore& store, StaticBatches& batches) {
    std::vector<const MeshRenderer*> loose;
    std::vector<Mesh> meshes;
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (!renderer->mesh) continue;
        if (!renderer->mesh.IsBuilt()) meshes.push_back(renderer->mesh);
        if (IsFlattenedAway(renderer->GetObject().WorldMatrix())) continue;
        // Skinned renderers are not offered, since a merged mesh could not follow their pose.
        if (dynamic_cast<SkinnedMeshRenderer*>(renderer) || !batches.Offer(*renderer))
            loose.push_back(renderer);
    }
    // The pieces of a batch are built here, side by side, since its merging would build them one by one.
    Mesh::BuildAll(meshes);
    batches.Settle();

    meshes.clear();
    for (const StaticBatches::Batch& batch : batches.Batches()) meshes.push_back(batch.mesh);
    for (const MeshRenderer* renderer : loose) meshes.push_back(renderer->mesh);
    store.Load(meshes);

    std::vector<MeshDraw> draws;
    for (const MeshRenderer* renderer : loose) draws.push_back(DrawOf(*renderer, store));
    for (const StaticBatches::Batch& batch : batches.Batches()) draws.push_back(DrawOf(batch, store));
    for (const ParticleSystem* system : Roster<ParticleSystem>::All()) {
        if (system->mesh && system->ParticleCount() > 0) draws.push_back(DrawOf(*system, store));
    }
    return draws;
}

}  // namespace engine::gl
