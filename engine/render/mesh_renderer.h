#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Shows a mesh at its object's pose, in one draw call.
//
// Renderers on an object marked `isStatic` are merged with others of a like material. One that
// moves or changes all the same leaves its batch, at the price of one slow frame.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Mesh mesh, Material material = {});

    const Material& MaterialInUse() const { return sharedMaterial ? *sharedMaterial : material; }

    Mesh mesh;
    Material material;
    // When set, it stands in for `material`, so that one change reaches all who share it.
    std::shared_ptr<Material> sharedMaterial;
    // Switch it off for floors and walls. See-through materials never cast shadows.
    bool castShadows = true;
    bool receiveShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes a blend shape add `gain` x weight / 100 to a float value of the material, as it is drawn.
struct BlendShapeValue {
    int shape = 0;
    std::string value;
    float gain = 1;
};

// A mesh that bends with bones, with blend shapes, or with both.
//
// Bones may be anywhere in the scene. The renderer's own object may have any scale; relative to it, a bone
// may only be scaled evenly.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 48;
    static constexpr float kFullWeight = 100;

    using MeshRenderer::MeshRenderer;

    // Takes the bones' present poses as those in which the mesh was modelled.
    void Bind(std::vector<Ref<Object>> newBones);

    // Weights run from 0 to 100 and may overshoot. Any number from 0 up can be set, morph target or not.
    void SetBlendShapeWeight(int shape, float weight);
    float GetBlendShapeWeight(int shape) const;

    // What takes a vertex from the modelled pose to the bone's present one, in this object's space.
    std::vector<Mat4> SkinMatrices() const;
    // The mesh with its blend shapes applied, and its bones not.
    MeshData MorphedMesh() const;
    // The mesh as it stands now, in this object's space: for a collider.
    MeshData BakeMesh() const;

    std::vector<Ref<Object>> bones;
    // For each bone, the inverse of its pose in the mesh's space when the mesh was modelled.
    std::vector<Mat4> inverseBindPoses;
    std::vector<BlendShapeValue> blendShapeValues;
    // When set, the weights are that renderer's: so every outfit of a person reaches the one face.
    Ref<SkinnedMeshRenderer> blendShapeOwner;

private:
    std::vector<float> blendShapeWeights;
};

}  // namespace engine
