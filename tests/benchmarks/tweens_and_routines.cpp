/*
 * Fills a scene with 1,000 objects, each with an endless tween and a pending callback, and times
 * single frames.
 */
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/tween/object_tweens.h"
#include "tests/benchmarks/benchmark.h"

using namespace engine;

namespace {

double MeasureFrame() {
    constexpr int kCount = 1000;
    Application app;
    Scene& scene = Scenes::LoadNow("Crowd", [](Scene&) {});
    for (int index = 0; index < kCount; ++index) {
        Object& object = scene.Create("Mover");
        TweenMove(object, {1, 2, 3}, 1.3f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
        // The 600 measured frames cover ten seconds, so a delay of 3600 keeps every routine
        // waiting throughout.
        object.Add<Behaviour>().After(3600, [] {});
    }
    return MedianMilliseconds(600, [&app] { app.Step(1.0f / 60); });
}

const Benchmark kFrame("A frame of 1,000 tweens and 1,000 waiting routines", 0.2, MeasureFrame);

}  // namespace
