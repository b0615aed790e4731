/*
 * Builds the ready sets into one scene and checks the vertices and triangle count of each.
 */
#include "content/art/kit.h"
#include "tests/support/engine_test.h"

namespace art {
namespace {

using SetsTest = EngineTest;

TEST_F(SetsTest, EveryReadySetIsSoundAndLeavesHalfTheTriangleBudgetToTheCast) {
    const std::pair<const char*, engine::Object&> sets[] = {
        {"restaurant", Restaurant(scene).room.root},
        {"living room", LivingRoom(scene).room.root},
        {"bedroom", Bedroom(scene).root},
        {"plaza", Park(scene)},
        {"avenue", Park(scene, {.pathLength = 30})},
        {"street", Street(scene)},
        {"tabletop", Tabletop(scene)},
    };
    const auto isFinite = [](const engine::Vertex& vertex) {
        // One sum covers both vectors: a component that is infinite or not a number makes the
        // length so too.
        return std::isfinite(glm::length(vertex.position + vertex.normal));
    };
    for (const auto& [name, root] : sets) {
        int triangles = 0;
        // The search stays below the set's own root, so sets sharing the scene are counted apart.
        for (const auto* renderer : root.FindAllInChildren<engine::MeshRenderer>()) {
            const engine::MeshData& mesh = renderer->mesh.Data();
            triangles += mesh.TriangleCount();
            EXPECT_TRUE(std::all_of(mesh.vertices.begin(), mesh.vertices.end(), isFinite))
                << renderer->GetObject().name;
        }
        EXPECT_LE(triangles, 75'000) << name;
    }
}

}  // namespace
}  // namespace art
