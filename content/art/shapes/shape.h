#pragma once

#include <functional>
#include <vector>

#include "content/art/shapes/curves.h"
#include "content/art/shapes/paint.h"
#include "engine/render/mesh.h"

namespace art {

// A recipe for one mesh, drawn in one call, made of any number of coloured parts:
//
//     Shape stool;
//     stool.Cylinder(.2f, .06f, 0xff9a3c).At(0, .42f, 0).Glossy();
//     stool.Rod({.16f, 0, .16f}, {.1f, .42f, .1f}, .02f, paint::kWood).Around(4);
//     Place(scene, "Stool", stool, {.at = {1, 0, 2}});
//
// Each adjustment acts, in the order written, on the part added last and on the copies made of it. So scale
// and turn a part before moving it. Triangles are made only when drawn, and equal recipes share them.
class Shape {
public:
    // Parts centred on the origin.

    Shape& Box(Vec3 size, Paint color, float rounding = .015f);
    Shape& Ball(float radius, Paint color) { return Ball(Vec3(radius), color); }
    Shape& Ball(Vec3 radii, Paint color);
    // Lies level.
    Shape& Ring(float radius, float thickness, Paint color);
    // A flat rectangle that faces +z. Two triangles: for small windows, stripes and labels.
    Shape& Panel(Vec2 size, Paint color);
    // A matt Panel that lies level, `size` along x and z: for floors, lawns and water.
    Shape& Flat(Vec2 size, Paint color);
    // An outline in the xy plane, given depth along z.
    Shape& Extrusion(const std::vector<Vec2>& outline, float depth, Paint color);
    // A plump heart that faces +z.
    Shape& Heart(float width, Paint color);

    // Parts that stand on the origin.

    Shape& Block(Vec3 size, Paint color, float rounding = .015f);
    Shape& Cylinder(float radius, float height, Paint color, float rounding = .008f);
    Shape& Cone(float bottomRadius, float topRadius, float height, Paint color);
    // Turns a smooth curve through (radius, height) keys about the y axis. Go up the outside.
    Shape& Lathe(const std::vector<Vec2>& profile, Paint color);

    // Parts through given points.

    // A straight bar with closed ends.
    Shape& Rod(Vec3 from, Vec3 to, float radius, Paint color);
    // A smooth pipe through (x, y, z, radius) keys. Its ends are open unless their radius is 0.
    Shape& Tube(const std::vector<Vec4>& path, Paint color);
    // A sheet through `surface(u, v)`, both from 0 to 1, which is called at once. Seen from the front,
    // u runs from right to left and v upwards.
    Shape& Loft(int columns, int rows, const std::function<Vec3(float u, float v)>& surface, Paint color);
    // The whole of another shape, as one part.
    Shape& Add(const Shape& other);

    // Adjustments.

    Shape& At(float x, float y, float z) { return At({x, y, z}); }
    Shape& At(Vec3 offset);
    // Euler degrees about the origin.
    Shape& Turned(float x, float y, float z);
    Shape& Scaled(float factor) { return Scaled(Vec3(factor)); }
    Shape& Scaled(Vec3 factors);
    Shape& Glossy(float gloss = .6f);
    // At 1 the part shows its plain colour whatever the light.
    Shape& Glowing(float emission = 1);
    // Blends from the part's colour at its foot to this one at its top.
    Shape& FadingTo(Paint topColor);
    // How many sides a round part has, where the number chosen from its size will not do.
    Shape& Sides(int count);
    Shape& TwoSided();
    // Multiplies the colour by an entry of `Material::palette`, so that it can change at run time.
    Shape& InSlot(int paletteSlot);

    // Copies.

    Shape& MirrorX();
    Shape& MirrorZ();
    // `count` in all, evenly round the y axis.
    Shape& Around(int count);
    // `count` in all, each `step` on from the last.
    Shape& Repeat(int count, Vec3 step);

    engine::Mesh ToMesh() const;
    // Makes the triangles now: for morph targets and mesh colliders.
    engine::MeshData Build() const;

private:
    enum class Kind { Box, Ball, Ring, Cylinder, Lathe, Tube, Loft, Extrusion };

    // Made of four-byte fields alone, so that its bytes can be hashed.
    struct Settings {
        Kind kind;
        Vec4 size;
        Paint color;
        Paint topColor;
        Mat4 pose{1};
        float gloss = .1f;
        float emission = 0;
        int sides = 0;
        int slot = 0;
        int faces = 1;
    };

    struct Part {
        Settings settings;
        std::vector<Vec4> points;

        engine::MeshData Surface() const;
        engine::MeshData Painted() const;
    };

    Shape& AddPart(Kind kind, Vec4 size, Paint color, std::vector<Vec4> points = {});
    Shape& Adjust(const std::function<void(Settings&)>& change);
    Shape& Transform(const Mat4& matrix);
    Shape& Copy(int count, const Mat4& step);

    std::vector<Part> parts;
    size_t firstAdjusted = 0;
};

}  // namespace art
