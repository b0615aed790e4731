/*
 * Builds shapes from chained recipes and checks the results by measurement: signed volume,
 * normals, bounds, and whether equal recipes give equal meshes. Volume and NormalsAgreeWithWinding
 * complement each other, one judging the surface as a whole and the other triangle by triangle.
 */
#include "content/art/shapes/shape.h"

#include "content/art/shapes/sculpt.h"
#include "tests/support/engine_test.h"

namespace art {
namespace {

using paint::kWhite;

// Negative when the triangles face inwards, and wrong when the surface has holes or overlaps.
float Volume(const engine::MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        // Each triangle spans a tetrahedron with the origin, and a sixth of the triple product is
        // its signed volume. On a closed surface the parts outside cancel, so the origin may lie
        // anywhere.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithWinding(const engine::MeshData& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        // Zero is let through for triangles without area, and the negation makes values that are
        // not numbers fail.
        if (!(glm::dot(front, a.normal + b.normal + c.normal) > -1e-6f)) return false;
    }
    return true;
}

using ShapeTest = EngineTest;

TEST_F(ShapeTest, SolidsAreClosedAndFaceOutwards) {
    // An L of area 4 - 1 = 3, listed clockwise; extruded by 2 it has a volume of 6.
    const std::vector<Vec2> bracket = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto sphere = [](Vec3 point) { return glm::length(point) - 1; };
    // Round shapes are built from flat facets, so an expected volume may differ from the ideal:
    // the rod, of radius .5 and length 4, would be 3.14 as a true cylinder but is listed as 3.05.
    const struct {
        const char* name;
        engine::MeshData mesh;
        float volume;
    } cases[] = {
        {"sharp box", Shape().Box({1, 2, 3}, kWhite, 0).Build(), 6},
        {"rounded box", Shape().Box({1, 2, 3}, kWhite, .05f).Build(), 6},
        {"ball", Shape().Ball(1, kWhite).Build(), 4.19f},
        {"cone", Shape().Cone(1, 0, 3, kWhite).Build(), 3.2f},
        {"ring", Shape().Ring(1, .2f, kWhite).Build(), .76f},
        {"downward rod", Shape().Rod({0, 5, 0}, {0, 1, 0}, .5f, kWhite).Build(), 3.05f},
        {"lathe", Shape().Lathe({{0, -1}, {.71f, -.71f}, {1, 0}, {.71f, .71f}, {0, 1}}, kWhite).Build(),
         4.1f},
        {"tube", Shape().Tube({{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 2, 0, 0}}, kWhite).Build(), 2.5f},
        {"concave clockwise outline", Shape().Extrusion(bracket, 2, kWhite).Build(), 6},
        {"mirrored copies", Shape().Box(Vec3(1), kWhite, 0).At(2, 0, 2).MirrorX().MirrorZ().Build(), 4},
        {"sculpture",
         geometry::Sculpt({.shape = sphere, .low = Vec3(-1.3f), .high = Vec3(1.3f), .cell = .1f}), 4.1f},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(Volume(mesh), volume, volume * .06f) << name;
        EXPECT_TRUE(NormalsAgreeWithWinding(mesh)) << name;
    }
}

TEST_F(ShapeTest, AdjustmentsActInOrderOnTheLastPartAndItsCopies) {
    Shape shape;
    shape.Box(Vec3(1), kWhite, 0);
    // Repeat sets copies at z = 0, 1 and 2, the turn swings that row onto x, and At lifts it by 4.
    // The far end is thus 2 + .5 = 2.5 along x, while the first box stays put and gives the
    // minimum.
    shape.Box(Vec3(1), kWhite, 0).Repeat(3, {0, 0, 1}).Turned(0, 90, 0).At(0, 4, 0);
    const engine::MeshBounds bounds = shape.Build().Bounds();
    EXPECT_TRUE(IsNear(bounds.min, Vec3(-.5f)));
    EXPECT_TRUE(IsNear(bounds.max, {2.5f, 4.5f, .5f}));
}

TEST_F(ShapeTest, OnlyEqualRecipesShareAMeshAndNoneIsBuiltUnasked) {
    const auto vase = [](float neck, Paint color) { return Shape().Lathe({{1, 0}, {neck, 1}}, color); };
    const engine::Mesh mesh = vase(.5f, kWhite).ToMesh();
    EXPECT_EQ(mesh, vase(.5f, kWhite).ToMesh());
    EXPECT_NE(mesh, vase(.6f, kWhite).ToMesh());
    EXPECT_NE(mesh, vase(.5f, paint::kGold).ToMesh());
    EXPECT_NE(mesh, vase(.5f, kWhite).At(0, 1, 0).ToMesh());
    EXPECT_FALSE(mesh.IsBuilt());
}

}  // namespace
}  // namespace art
