#pragma once

#include "content/art/people/mannequin.h"

namespace art {

// The cut of one top on one mannequin, and the ways of sewing things onto it.
class TopPattern {
public:
    TopPattern(Mannequin& mannequin, Top top);

    void SewCloth();
    void AddBareSkin();

    // A layer `lift` above the cloth, where `mask` is negative, between two heights.
    void Overlay(const distance::Field& mask, Vec2 heights, float lift, Fabric fabric, int triangles);
    // A patch on the chest. `Patches` adds its mirror image as well.
    void Patch(const std::vector<Vec2>& outline, float lift, Fabric fabric);
    void Patches(const std::vector<Vec2>& outline, float lift, Fabric fabric);
    // A level band round the torso.
    void Band(float height, float width, float lift, Fabric fabric);
    // A band round each arm, between two distances from the shoulder.
    void Cuffs(float from, float to, float lift, Fabric fabric);
    void Buttons(std::initializer_list<float> heights, Fabric fabric);

    float Cloth(Vec3 point) const;
    // Negative in the opening for the neck.
    float Neckline(Vec3 point) const;
    Vec3 OnChest(float x, float y) const;

    Mannequin& mannequin;
    const Anatomy& body;
    const Top top;
    const float sleeveLength;
    const float hemHeight;

private:
    // Extra lift for overlays, so that coarse cloth does not show through them.
    float Slack() const;
    float Openings(Vec3 point) const;
    float Armholes(Vec3 point) const;
    Vec3 BentAtJoints(Vec3 point) const;
    engine::MeshData SculptPatch(const std::vector<Vec2>& outline, float lift) const;
};

}  // namespace art
