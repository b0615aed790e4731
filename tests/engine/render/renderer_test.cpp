/*
 * Draws small scenes at both qualities and checks them by pixel colour, shader uses and draw
 * statistics. Most tests place coloured squares, call Draw and look at points where a wrong result
 * would have another colour. Several change the scene and draw again, to see that what is kept
 * between frames, such as combined scenery, shadows, meshes and textures, follows the change or is
 * let go. The suite is instantiated at the end of the file, once for each quality.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/emoji.h"
#include "engine/render/freeze_frame.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_test.h"

namespace engine {
namespace {

Sprite RedOverBlue() {
    return Sprite::Painted("red over blue", 32, 32, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kBlue; });
}

TEST_P(RenderTest, NearThingsHideFarOnesAndOnlyFrontsAreDrawn) {
    // Two metres wide and farther away, this square shows from x = 1 to 3 around the red one,
    // which covers 1.5 to 2.5. The check at x = 1.2 falls in the green rim.
    AddSquare({2, 2, 1}, kGreen).GetObject().SetLocalScale(2);
    AddSquare({2, 2, 0}, kRed);
    // Half a turn shows the camera its back, which is not drawn.
    AddSquare({-2, 2, 0}, kRed).GetObject().SetEulerAngles({0, 180, 0});
    // A negative scale reverses the winding on screen, so the renderer has to allow for it or it
    // would take this front for a back.
    AddSquare({-2, 0, 0}, kBlue).GetObject().SetLocalScale({-1, 1, 1});
    AddSquare({0, -2, 0}, kRed).GetObject().SetLocalScale(0);
    AddSquare({2, -2, 0}, kRed);
    // It lies a metre behind the red square and would be hidden without this flag.
    AddSquare({2, -2, 1}, kGreen).material.alwaysOnTop = true;
    Draw();

    // The square at (2, 2) has its centre at pixel (100, 20): (2 + 3) * 20 across and (3 - 2) * 20
    // down.
    EXPECT_TRUE(IsNear(frame.At(100, 20).Rgb(), kRed.Rgb())) << "x runs right and y up";
    EXPECT_TRUE(Shows({1.2f, 2, 0}, kGreen));
    EXPECT_TRUE(Shows({-2, 2, 0}, kBackground));
    EXPECT_TRUE(Shows({-2, 0, 0}, kBlue)) << "a mirrored mesh keeps its front";
    EXPECT_TRUE(Shows({0, -2, 0}, kBackground));
    EXPECT_TRUE(Shows({2, -2, 0}, kGreen));
}

TEST_P(RenderTest, MaterialsTintBlendAndTexture) {
    MeshData slotted = Square();
    // All four corners pick palette slot 3, so the colour set for that slot fills the square.
    for (Vertex& vertex : slotted.vertices) vertex.slot = 3;
    AddSquare({-2, 2, 0}, {}, Mesh(slotted)).material.SetPaletteColor(3, kGreen);
    AddSquare({0, 2, 0}, {}).material.texture = RedOverBlue();
    // The nearer square is added first, so blending in order of creation would give the wrong mix.
    // From back to front, black becomes (0, 0, 0.8) under the blue, and half red over that gives
    // (0.5, 0, 0.4).
    AddSquare({-2, 0, 0}, kRed.WithAlpha(0.5f));
    AddSquare({-2, 0, 1}, kBlue.WithAlpha(0.8f));
    // Additive red leaves the green behind it in place, and the sum is yellow.
    AddSquare({0, 0, 0}, kRed).material.blending = Blending::Additive;
    AddSquare({0, 0, 1}, kGreen);
    AddSquare({2, 0, 0}, kRed).material.pattern = {PatternKind::Stripes, kBlue, 0.5f};
    Draw();

    EXPECT_TRUE(Shows({-2, 2, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 2.3f, 0}, kRed));
    EXPECT_TRUE(Shows({0, 1.7f, 0}, kBlue));
    EXPECT_TRUE(Shows({-2, 0, 0}, {0.5f, 0, 0.4f}));
    EXPECT_TRUE(Shows({0, 0, 0}, {1, 1, 0}));
    // The samples lie half a metre apart, one on a red stripe and one on a blue one. Their sum is
    // the same whichever stripe comes first.
    EXPECT_TRUE(IsNear(ColorAt({1.75f, 0, 0}) + ColorAt({2.25f, 0, 0}), {1, 0, 1}, 0.06f));
}

TEST_P(RenderTest, ASurfaceShaderReadsItsOwnMaterialAndBlendShapes) {
    static constexpr SurfaceShader kMixer{"mixer", R"(
        uniform float red;
        uniform vec3 base;
        void Paint(inout Surface surface) { surface.color.rgb = base + vec3(red, 0.0, 0.0); }
    )"};
    auto& first = AddSquare<SkinnedMeshRenderer>({-1, 0, 0}, {});
    first.material.surface = &kMixer;
    first.material.SetColor("base", kBlue);
    // Shape 4 drives the uniform `red` instead of moving vertices, and a weight of 50 arrives
    // there as 0.5.
    first.blendShapeValues = {{4, "red"}};
    first.SetBlendShapeWeight(4, 50);
    auto& second = AddSquare({1, 0, 1}, {});
    second.material.surface = &kMixer;
    // This material leaves `base` unset. It must read as zero, not as the blue that the first
    // material gave to the same shader, or the square would turn out magenta.
    second.material.SetFloat("red", 1);
    Draw();

    EXPECT_TRUE(Shows({-1, 0, 0}, {0.5f, 0, 1}));
    EXPECT_TRUE(Shows({1, 0, 0}, kRed));

    // Source that does not compile makes the frame that uses it throw, so the mistake is not drawn
    // over silently.
    static constexpr SurfaceShader kBroken{"broken", "nonsense"};
    second.material.surface = &kBroken;
    EXPECT_THROW(Draw(), std::runtime_error);
}

TEST_P(RenderTest, ASkinFollowsItsBonesUnderAScaledRootAndAScaledBone) {
    auto& skin = AddSquare<SkinnedMeshRenderer>({0, 0, 0}, kRed);
    Object& bone = skin.GetObject().Create("Bone", {0, -0.5f, 0});
    // Binding fixes the rest pose with the bone at the middle of the lower edge. Later changes to
    // the root or the bone move the vertices relative to this pose.
    skin.Bind({bone});
    skin.GetObject().SetLocalScale(0.5f);
    bone.SetLocalPosition({2, 0, 0});
    bone.SetLocalEulerAngles({0, 0, -90});
    // With the root's 0.5, the bone ends at world x = 2 * 0.5 = 1 with a scale of 3 * 0.5 = 1.5.
    // The turn by -90 lays the square's height along +x, so it covers x from 1 to 2.5 and y from
    // -0.75 to 0.75.
    bone.SetLocalScale(3);
    Draw();

    // The square now reaches from the bone, at x = 1, a metre and a half to the right.
    for (const float x : {1.1f, 2.4f}) EXPECT_TRUE(Shows({x, 0.6f, 0}, kRed)) << x;
    for (const float x : {0.0f, 0.85f, 2.65f}) EXPECT_TRUE(Shows({x, 0, 0}, kBackground)) << x;
    // Baked vertices are in the root's own space, before its scale of 0.5: x reaches 2 + 3 * 1 = 5
    // and y reaches 3 * 0.5 = 1.5.
    EXPECT_TRUE(IsNear(skin.BakeMesh().Bounds().max, {5, 1.5f, 0}));

    // The root goes far out of view while the bone is put back in it, so bounds taken around the
    // root would drop a visible mesh.
    skin.GetObject().SetPosition({50, 0, 0});
    bone.SetPosition({-2, 0, 0});
    Draw();
    EXPECT_TRUE(Shows({-1.5f, 0, 0}, kRed)) << "it is culled by its bones, not by its root";
}

TEST_P(RenderTest, ABlendShapeMovesOnlyItsOwnRenderer) {
    MeshData data = Square();
    MeshData raised;
    // The target is the same square four metres higher, so a weight of 50 lifts it by two.
    raised.Append(data, glm::translate(Mat4(1), {0, 4, 0}));
    data.AddMorphTarget(raised);
    const Mesh mesh(data);
    // Both renderers share one mesh, so the weight has to belong to the renderer and leave the
    // green square where it is.
    AddSquare<SkinnedMeshRenderer>({-1, 0, 0}, kRed, mesh).SetBlendShapeWeight(0, 50);
    AddSquare<SkinnedMeshRenderer>({1, 0, 0}, kGreen, mesh);
    Draw();

    EXPECT_TRUE(Shows({-1, 2, 0}, kRed));
    EXPECT_TRUE(Shows({-1, 0, 0}, kBackground));
    EXPECT_TRUE(Shows({1, 0, 0}, kGreen));
}

TEST_P(RenderTest, StillSceneryIsOneDrawCallAndStillShowsEveryChange) {
    // A shadow radius of zero keeps shadow drawing out of the counts below.
    scene.Create("Light").Add<Lighting>().shadowRadius = 0;
    std::vector<MeshRenderer*> squares;
    for (const float x : {-2.4f, -1.2f, 0.0f, 1.2f}) {
        squares.push_back(&AddSquare({x, 0, 0}, x < 0 ? kRed : kGreen));
        squares.back()->GetObject().isStatic = true;
    }
    AddSquare({40, 0, 0}, kRed);
    Draw();
    EXPECT_EQ(renderer.Stats().drawCalls, 1) << "what is out of view is not drawn";
    // Four squares of two triangles each; the fifth, at x = 40, is culled.
    EXPECT_EQ(renderer.Stats().triangles, 8);
    EXPECT_TRUE(Shows({-1.2f, 0, 0}, kRed));

    // Static objects can still change. A move, a new colour and a removal each have to reach the
    // combined geometry, while the fourth square stays as it was.
    squares[0]->GetObject().SetPosition({0, 2, 0});
    squares[1]->material.color = kBlue;
    squares[2]->GetObject().Destroy();
    Draw();
    EXPECT_TRUE(Shows({-2.4f, 0, 0}, kBackground));
    EXPECT_TRUE(Shows({0, 2, 0}, kRed));
    EXPECT_TRUE(Shows({-1.2f, 0, 0}, kBlue));
    EXPECT_TRUE(Shows({0, 0, 0}, kBackground));
    EXPECT_TRUE(Shows({1.2f, 0, 0}, kGreen));
}

TEST_P(RenderTest, AShadowFallsAwayFromTheSun) {
    // Light travels equally along +x and +z, so on a wall 1.5 metres behind the caster the shadow
    // lands 1.5 metres to the right, from x = 1 to 2.
    scene.Create("Light").Add<Lighting>().toSun = {-1, 0, -1};
    auto& wall = AddSquare({0, 0, 1.5f}, {0.8f, 0.8f, 0.8f});
    wall.material.shading = Shading::Lit;
    wall.GetObject().SetLocalScale(6);
    auto& caster = AddSquare({0, 0, 0}, kRed);
    // Measures how much darker the wall is at x than at a lit point on the left. The camera looks
    // straight along z without perspective, so the depth of the sampled points does not matter.
    const auto darkness = [&](float x) { return ColorAt({-2, 0, 0}).r - ColorAt({x, 0, 0}).r; };
    caster.GetObject().isStatic = true;
    // The second frame can reuse the shadow of a static caster that the first one drew.
    Draw();
    Draw();
    EXPECT_GT(darkness(1.5f), 0.1f);

    // The shadow moves with the caster to x = 2 to 3, so 1.7 is lit again and 2.5 is dark. The
    // caster itself ends at 1.5 and hides neither point.
    caster.GetObject().SetPosition({1, 0, 0});
    Draw();
    EXPECT_LT(darkness(1.7f), 0.02f) << "a kept shadow goes when its caster moves";
    EXPECT_GT(darkness(2.5f), 0.1f);

    caster.castShadows = false;
    Draw();
    EXPECT_LT(darkness(2.5f), 0.02f);
}

TEST_P(RenderTest, ALongMeshCostsOnlyWhatIsInView) {
    MeshData street;
    // The street has 2000 triangles, and a view of six metres shows about seven squares, or 14
    // triangles. The limit of 200 leaves room for drawing in larger pieces but not for drawing the
    // whole mesh.
    for (int x = 0; x < 1000; ++x) street.Append(Square(), glm::translate(Mat4(1), {x, 0, 0}));
    AddSquare({0, 0, 0}, kRed, Mesh(street)).castShadows = false;
    for (const float x : {0.0f, 500.0f, 999.0f}) {
        camera.GetObject().SetPosition({x, 0, -5});
        Draw();
        EXPECT_TRUE(Shows({x, 0, 0}, kRed));
        EXPECT_LT(renderer.Stats().triangles, 200);
    }
}

TEST_P(RenderTest, SpritesFillFromTheLeftAndShareADrawCallWithParticles) {
    auto& bar = scene.Create("Bar", {0, 2, 0}).Add<SpriteRenderer>();
    bar.size = {4, 1};
    bar.material.color = kGreen;
    // The bar runs from x = -2 to 2, so a quarter of it ends at -1, between the samples at -1.2
    // and -0.8.
    bar.material.SetFloat(SpriteRenderer::kFill, 0.25f);
    auto& heart = scene.Create("Heart").Add<SpriteRenderer>(Sprite::Emoji("💙"), 2.0f);
    heart.billboard = true;
    // Turned by 90 degrees the heart would be seen edge-on, so it shows only because the billboard
    // faces the camera.
    heart.GetObject().SetEulerAngles({0, 90, 0});
    auto& particles = scene.Create("Particles", {0, -2, 0}).Add<ParticleSystem>();
    particles.colors = {kRed};
    particles.size = 1;
    // Without a pop-in the particles have their full size in the one frame drawn here.
    particles.popIn = 0;
    particles.Emit(3);
    Draw();

    EXPECT_TRUE(Shows({-1.2f, 2, 0}, kGreen));
    EXPECT_TRUE(Shows({-0.8f, 2, 0}, kBackground));
    EXPECT_GT(ColorAt({0, 0, 0}).b, ColorAt({0, 0, 0}).r + 0.3f);
    EXPECT_TRUE(Shows({0, -2, 0}, kRed));
    // Fill, emoji picture and particles differ, yet none of them may split the batch.
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_P(RenderTest, AWorldCanvasTakesItsTurnAmongParticlesByDepth) {
    Object& canvas = AddWorldCanvas(scene.Create("Board", {0, 0, 1}), "Canvas", {100, 100}, 3);
    canvas.Get<Canvas>().faceCamera = true;
    AddImage(canvas, "Chalk", Stretched(), kGreen);
    const auto emitAt = [&](Vec3 at, Color color) {
        auto& particles = scene.Create("Particles", at).Add<ParticleSystem>();
        particles.colors = {color};
        particles.size = 0.8f;
        particles.popIn = 0;
        particles.Emit(1);
    };
    // The particles lie a metre in front of the canvas and a metre behind it, so it has to be
    // drawn between the two, not before or after all particles.
    emitAt({0, 0.7f, 0}, kRed);
    emitAt({0, -0.7f, 2}, kBlue);
    Draw();

    EXPECT_TRUE(Shows({0, 0.7f, 0}, kRed)) << "in front of the canvas";
    EXPECT_TRUE(Shows({0, -0.7f, 0}, kGreen)) << "behind it";
}

TEST_P(RenderTest, OverlayAndTextureCamerasDrawTheirOwnLayers) {
    const int layer = LayerNamed("Effects");
    // The main camera leaves the layer out, so the green square can reach the screen only through
    // the other two cameras.
    camera.cullingMask = ~MaskOf(layer);
    AddSquare({0, 2, 0}, kRed);
    AddSquare({0, 2, 1}, kGreen).GetObject().layer = layer;
    Camera& overlay = AddCamera();
    overlay.isOverlay = true;
    overlay.cullingMask = MaskOf(layer);
    Camera& filming = AddCamera();
    filming.cullingMask = MaskOf(layer);
    filming.background = kBlue;
    filming.targetTexture = Sprite::RenderTexture(60, 60);
    // The monitor shows the filmed six metres at half size around y = -1. The green square at y =
    // 2 appears at -1 + 2 / 2 = 0, and y = -2 shows the blue background of the filming camera.
    scene.Create("Monitor", {0, -1, 0}).Add<SpriteRenderer>(filming.targetTexture, 3.0f);
    Draw();

    EXPECT_TRUE(Shows({0, 2, 0}, kRed)) << "the overlay is not in the stack yet";
    EXPECT_TRUE(Shows({0, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({0, -2, 0}, kBlue));

    // Green lies behind red, yet it covers it now because the overlay is drawn after its base
    // camera.
    camera.overlayStack = {overlay};
    Draw();
    EXPECT_TRUE(Shows({0, 2, 0}, kGreen));
    EXPECT_TRUE(Shows({0, -2, 0}, kBlue));
}

TEST_P(RenderTest, MeshParticlesAreOneDrawCall) {
    auto& particles = scene.Create("Particles", {1, 1, 0}).Add<ParticleSystem>();
    particles.mesh = Mesh("square", &Square);
    particles.material.shading = Shading::Unlit;
    particles.colors = {kGreen};
    particles.popIn = 0;
    particles.size = 1;
    particles.Emit(5);
    Draw();
    EXPECT_TRUE(Shows({1, 1, 0}, kGreen));
    // Five particles drawn one by one would count as five.
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_P(RenderTest, UnusedMeshesWaitForTheNextLevelOnlyUpToABudget) {
    const auto heavyMesh = [](int number) {
        return Mesh(fmt::format("heavy {}", number), [] {
            MeshData data = Square();
            // No index refers to the added vertices, so they use up the budget without changing
            // the picture.
            data.vertices.resize(50'000);
            return data;
        });
    };
    constexpr int kLevels = 8;
    for (int level = 0; level < kLevels; ++level) {
        Object& object = AddSquare({0, 0, 0}, kRed, heavyMesh(level)).GetObject();
        Draw();
        object.Destroy();
    }
    // The last object was destroyed after its frame, so one more frame is needed for its mesh to
    // fall out of use.
    Draw();
    // A new handle with the same key finds a mesh that is still kept, and IsBuilt asks without
    // building it. The latest level is within the budget, and the first has been pushed out by
    // those after it.
    EXPECT_TRUE(heavyMesh(kLevels - 1).IsBuilt());
    EXPECT_FALSE(heavyMesh(0).IsBuilt());
}

TEST_P(RenderTest, UnusedTexturesWaitForTheNextLevelOnlyUpToABudget) {
    constexpr int kSide = 1024;
    std::map<int, int> paintings;
    const auto show = [&](int number) -> Object& {
        const Sprite picture = Sprite::Composed(fmt::format("large {}", number), kSide, kSide, [&, number] {
            // Counts how often the picture is painted, which shows whether its texture was still
            // there when it was wanted again.
            ++paintings[number];
            return Bitmap(kSide, kSide, kRed);
        });
        Object& object = scene.Create("Picture");
        object.Add<SpriteRenderer>(picture, 1.0f);
        Draw();
        return object;
    };
    constexpr int kLevels = 8;
    for (int level = 0; level < kLevels; ++level) show(level).Destroy();
    Draw();
    // Picture 7 is still kept and is not painted again, while picture 0 was dropped for later ones
    // and needs a second painting.
    show(kLevels - 1);
    show(0);
    EXPECT_EQ(paintings[kLevels - 1], 1);
    EXPECT_EQ(paintings[0], 2);
}

TEST_P(RenderTest, BetweenLevelsEmojiGatherOnOneAtlasPageAgain) {
    std::map<int, int> paintings;
    const auto emoji = [&](int number) {
        // The number is captured by value because painting happens during Draw, after this
        // function has returned.
        return Sprite::Composed(fmt::format("emoji {}", number), kEmojiSize, kEmojiSize, [&, number] {
            ++paintings[number];
            return Bitmap(kEmojiSize, kEmojiSize, kRed);
        });
    };
    constexpr int kMoreThanAPage = 70;
    // One parent holds all the emoji, so destroying it empties the level at once.
    Object& level = scene.Create("Level");
    for (int number = 0; number < kMoreThanAPage; ++number) {
        level.Create("Emoji").Add<SpriteRenderer>(emoji(number), 1.0f);
    }
    Draw();
    level.Destroy();
    Draw();
    // Called only after a frame without the emoji, when nothing uses them any more. The atlas
    // starts afresh, so emoji 0 has to be painted a second time.
    Resources::ReleaseUnused();
    scene.Create("Emoji").Add<SpriteRenderer>(emoji(0), 1.0f);
    Draw();
    EXPECT_EQ(paintings[0], 2);
}

TEST_P(RenderTest, AMeshThatCannotBeBuiltCostsOneErrorLine) {
    AddSquare({0, 0, 0}, kRed, Mesh("faulty", []() -> MeshData { throw std::logic_error("no such shape"); }));
    AddSquare({2, 0, 0}, kGreen);
    Draw();
    // The failed build is remembered: a second frame logs nothing more, and the other square is
    // drawn as usual.
    Draw();
    EXPECT_EQ(log.TakeErrors("no such shape"), 1);
    EXPECT_TRUE(Shows({2, 0, 0}, kGreen));
}

TEST_P(RenderTest, AFreezeFrameShowsWhatHasGoneSince) {
    Object& square = AddSquare({1, 2, 0}, kRed).GetObject();
    Draw();
    square.DestroyNow();
    AddSquare({-1, -2, 0}, kGreen);
    // The red square is already destroyed and no frame has drawn the green one yet, so the still
    // can only come from the frame before. It covers the screen and hides the green square.
    AddImage(MakeScreenCanvas(scene.Create("Canvas")), "Still", Stretched(), FreezeFrame::Take());
    Draw();
    Draw();
    EXPECT_TRUE(Shows({1, 2, 0}, kRed));
    EXPECT_TRUE(Shows({-1, -2, 0}, kBackground));
}

TEST_P(RenderTest, PreparedShaderUsesAreDrawnBehindACoveringInterfaceAndNowhereElse) {
    AddSquare({0, 0, 0}, kRed).material.pattern = {PatternKind::Checker, kBlue, 0.5f};
    AddSquare({1, 1, 0}, kGreen.WithAlpha(0.5f));
    Draw();
    // Shader uses are cold when a frame needed them without their having been warmed. A new
    // renderer has warmed nothing, so its first frame lists all it drew with.
    const std::vector<std::string> uses = renderer.ColdShaderUses();
    ASSERT_FALSE(uses.empty());

    Renderer uncovered(GetParam());
    // Nothing covers the screen here, so the prepared uses stay unwarmed and the frame draws them
    // cold.
    uncovered.Prepare(uses);
    uncovered.Draw();
    EXPECT_EQ(uncovered.ColdShaderUses(), uses) << "the warm-up would show";

    Object& cover = MakeScreenCanvas(scene.Create("Cover"));
    AddImage(cover, "Picture", Stretched(), kBlue);
    // Steps the game without the fixture's Draw, which would overwrite the `frame` that the last
    // check compares with.
    Step();
    Renderer coveredOnce(GetParam());
    coveredOnce.Prepare(uses);
    coveredOnce.Draw();
    Renderer covered(GetParam());
    covered.Prepare(uses);
    // An unknown use costs one warning and leaves the uses prepared before it in place.
    covered.Prepare({"glowing"});
    EXPECT_EQ(log.Take(LogLevel::Warning, "glowing"), 1);
    // Each covered frame but the first warms at least one, however long they take.
    for (std::size_t frames = 0; frames <= uses.size(); ++frames) covered.Draw();
    // Without the cover the squares are drawn again, which shows what each renderer had warmed
    // behind it.
    cover.DestroyNow();
    Step();
    coveredOnce.Draw();
    EXPECT_EQ(coveredOnce.ColdShaderUses(), uses) << "the first covered frame is shown without delay";
    covered.Draw();
    EXPECT_THAT(covered.ColdShaderUses(), testing::Each(testing::StartsWith("depth-only")))
        << "only the first covered frame's hidden shadows are drawn cold";
    EXPECT_EQ(covered.DrawnShaderUses(), uses) << "warmed uses count as drawn";
    // `frame` still holds the first renderer's picture, taken before there was a cover.
    EXPECT_EQ(covered.Capture().bytes, frame.bytes) << "the warm-up leaves no trace";
}

INSTANTIATE_TEST_SUITE_P(, RenderTest, testing::Values(Quality::Full, Quality::Fast),
                         [](const auto& info) { return info.param == Quality::Full ? "Full" : "Fast"; });

}  // namespace
}  // namespace engine
