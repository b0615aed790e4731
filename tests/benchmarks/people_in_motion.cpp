/*
 * Builds a scene of ten walking people with animators and inverse kinematics rigs, then times
 * single frames of it. The setup runs once, ahead of the timing, so the median covers only
 * app.Step.
 */
#include "content/art/clips/clips.h"
#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/ik/hand_holding_rig.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"
#include "tests/benchmarks/benchmark.h"

using namespace engine;

namespace {

FullBodyIk& AddPerson(Scene& scene, Physique physique, Vec3 at, Object& sight) {
    Object& root = scene.Create("Person", at);
    root.Add<Humanoid>().CreateBones(physique);
    root.Add<Animator>().Start("Walk", art::clips::Walk());
    auto& look = root.Add<LookAtIk>();
    look.target = sight;
    look.positionWeight = 1;
    return root.Add<FullBodyIk>();
}

// Five couples walk hand in hand and look at something, and one of them kisses as well.
double MeasureFrame() {
    Application app;
    Scene& scene = Scenes::LoadNow("Promenade", [](Scene&) {});
    Object& sight = scene.Create("Sight", {2, 2, 12});
    auto& kiss = scene.Create("Kiss").Add<KissingRig>();
    kiss.weight = 1;
    for (float z : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        // The one kissing rig is handed each couple in turn and keeps the last, at z = 8, while
        // every couple gets a hand-holding rig of its own.
        kiss.partner1.body = AddPerson(scene, Physique::Woman, {0, 0, z}, sight);
        kiss.partner2.body = AddPerson(scene, Physique::Man, {0.7f, 0, z}, sight);
        scene.Create("Hands").Add<HandHoldingRig>().Join(*kiss.partner1.body, *kiss.partner2.body);
    }
    // 600 frames of a sixtieth of a second let ten seconds of walking pass.
    return MedianMilliseconds(600, [&app] { app.Step(1.0f / 60); });
}

const Benchmark kFrame("A frame of ten people animated and solved", 0.5, MeasureFrame);

}  // namespace
