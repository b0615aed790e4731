/*
 * Checks when a keyed mesh is built and let go, and that mirroring keeps normals and winding
 * consistent.
 */
#include <atomic>

#include "tests/engine/render/render_test.h"

namespace engine {
namespace {

TEST(Mesh, IsBuiltOnDemandOnceForEachKeyAndGoesWithItsLastHandle) {
    std::atomic<int> builds = 0;
    const auto build = [&builds] {
        ++builds;
        return Square();
    };
    {
        const std::vector<Mesh> meshes = {{"one", build}, {"one", build}, {"two", build}};
        EXPECT_EQ(builds, 0);
        // Two of the three handles share a key, so the builder runs twice, not three times.
        Mesh::BuildAll(meshes);
        EXPECT_EQ(meshes[1].Data().TriangleCount(), 2);
        EXPECT_EQ(builds, 2);
    }
    // The handles above are gone by now, and asking a new one does not build it.
    EXPECT_FALSE(Mesh("one", build).IsBuilt());
}

TEST(MeshData, AMirroredCopyKeepsItsNormalsAndItsWindingInStep) {
    MeshData mirrored;
    mirrored.Append(Square(), glm::scale(Mat4(1), {1, 1, -2}));
    EXPECT_TRUE(IsNear(mirrored.vertices[0].normal, kForward));
    // Recalculated normals follow the winding, so they agree with the copied ones only if the
    // triangles were reversed too.
    mirrored.RecalculateNormals();
    EXPECT_TRUE(IsNear(mirrored.vertices[0].normal, kForward));
}

}  // namespace
}  // namespace engine
