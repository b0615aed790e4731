/*
 * Checks people made from looks: their meshes as plain data, and the sharing, outfits and faces of
 * people placed in the fixture's scene. Blend shape weights on a renderer reach the face through
 * MapBlendShape, and Shown gives their sum with the other sources, which the face tests read.
 */
#include "content/art/people/person.h"

#include "content/art/people/person_meshes.h"
#include "engine/core/template.h"
#include "tests/support/engine_test.h"

namespace art {
namespace {

using PersonTest = EngineTest;

std::vector<Look> WholeCast() {
    std::vector<Look> cast = looks::Men();
    for (const Look& look : looks::Women()) cast.push_back(look);
    cast.insert(cast.end(), {looks::Bride(), looks::Groom()});
    return cast;
}

// The dot product with a vector of ones adds up the four bone weights, which must come to 1.
bool IsSound(const engine::Vertex& vertex) {
    return glm::length(vertex.position) < 2.2f && std::abs(glm::length(vertex.normal) - 1) < .01f &&
           std::abs(glm::dot(vertex.weights, Vec4(1)) - 1) < .001f;
}

TEST_F(PersonTest, EveryReadyLookMeshesSoundlyWithinItsBudget) {
    for (const auto& [detail, budget] : {std::pair{Detail::Full, 15'000}, std::pair{Detail::Low, 5'500}}) {
        std::vector<engine::Mesh> meshes;
        for (const Look& look : WholeCast()) {
            // Each look adds exactly three meshes, body, head and hair, and the loop below relies
            // on that by walking in threes.
            meshes.insert(meshes.end(), {BodyMesh(look, detail, false), HeadMesh(look.figure, detail),
                                         HairMesh(look, detail)});
        }
        engine::Mesh::BuildAll(meshes);
        for (size_t first = 0; first < meshes.size(); first += 3) {
            SCOPED_TRACE(meshes[first].Key());
            engine::MeshData whole;
            for (size_t piece = first; piece < first + 3; ++piece) whole.Append(meshes[piece].Data());
            EXPECT_LE(whole.TriangleCount(), budget);
            EXPECT_TRUE(std::all_of(whole.vertices.begin(), whole.vertices.end(), IsSound));
            EXPECT_NEAR(whole.Bounds().min.y, 0, .015f);
            EXPECT_GT(whole.Bounds().max.y, 1.75f);
        }
    }
}

TEST_F(PersonTest, RecolouredPeopleShareMeshesThatNobodyBuildsWithoutARenderer) {
    const Person& red = Woman(scene, {.look = looks::Heroine()});
    const Person& green = Woman(scene, {.look = looks::Heroine().Recolored(0x22b884)});
    const Person& seated = Woman(scene, {.look = looks::Heroine(), .seated = true});
    Step(2);
    // Colours belong to the material and not to the mesh, while the seated pose below changes the
    // shape and needs a mesh of its own.
    EXPECT_EQ(red.skin->mesh, green.skin->mesh);
    EXPECT_NE(red.skin->material, green.skin->material);
    EXPECT_NE(red.skin->mesh, seated.skin->mesh);
    EXPECT_FALSE(red.skin->mesh.IsBuilt());
}

TEST_F(PersonTest, AWardrobeStartsSwitchedOffAndEachOutfitReachesItsOwnCopysFace) {
    Person& original = Man(scene, {.wardrobe = looks::Men(3)});
    original.face->MapBlendShape(2, {.angry = 1});
    EXPECT_TRUE(original.root->FindAllInChildren<engine::MeshRenderer>().empty());

    Person& copy = engine::Instantiate(*original.root, scene.Create("Holder")).Get<Person>();
    copy.Wear(2);
    // Half of the full weight of 100 gives half of the mapped anger, which arrives as .5 in the
    // material of this outfit's head.
    copy.renderers[2]->SetBlendShapeWeight(2, 50);
    Step();
    EXPECT_EQ(copy.root->FindAllInChildren<engine::MeshRenderer>().size(), 3u);
    EXPECT_TRUE(copy.renderers[2]->bones[0]->IsWithin(*copy.root));
    EXPECT_FLOAT_EQ(copy.face->heads[2]->material.GetVector("faceMood").y, .5f);
    // The copy has the mapping made on the original but its own weights, so the original's face
    // stays calm.
    EXPECT_EQ(original.face->Shown().angry, 0);
}

TEST_F(PersonTest, TheFaceAddsItsSourcesAndKeepsThemInRange) {
    Person& person = Woman(scene);
    // The face, the humanoid and the blend shape give .25 each to open, hence .75. The two sad
    // values add up to 1.2 and are held at 1, which leaves nothing of the smile; gazeX stops at
    // -1.
    person.face->expression = {.smile = 1, .sad = .6f, .open = .25f, .gazeX = -3};
    person.humanoid->expression = {.sad = .6f, .open = .25f};
    person.face->MapBlendShape(0, {.open = .25f}, 1);
    person.skin->SetBlendShapeWeight(0, 1);
    const engine::Expression shown = person.face->Shown();
    EXPECT_FLOAT_EQ(shown.open, .75f);
    EXPECT_EQ(shown.sad, 1);
    EXPECT_EQ(shown.smile, 0);
    EXPECT_EQ(shown.gazeX, -1);
}

TEST_F(PersonTest, EyesBlinkNowAndThenUnlessToldNotTo) {
    const Face& blinking = LoneHead(scene, looks::Wife()).Get<Face>();
    Face& staring = LoneHead(scene, looks::Wife()).Get<Face>();
    staring.blinks = false;
    int framesShut = 0;
    for (int frame = 0; frame < 660; ++frame) {
        Step();
        framesShut += blinking.Shown().blink > .85f;
        ASSERT_EQ(staring.Shown().blink, 0);
    }
    EXPECT_GE(framesShut, 6);
    EXPECT_LE(framesShut, 30);
}

TEST_F(PersonTest, ALookOfTheOtherFigureIsRefused) {
    // Man insists on a look of its own figure, while Someone takes the figure from the look.
    EXPECT_THROW(Man(scene, {.look = looks::Bride()}), std::invalid_argument);
    EXPECT_EQ(Someone(scene, {.look = looks::Bride()}).humanoid->GetPhysique(), Figure::Woman);
}

}  // namespace
}  // namespace art
