/*
 * Times a step of 1/60 second in a scene of 200 choice buttons, which is loaded before the clock
 * starts.
 */
#include "content/art/widgets/buttons.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "tests/benchmarks/benchmark.h"

namespace {

using namespace engine;

double MeasureCanvasFrame() {
    Application app;
    Scenes::LoadNow("Buttons", [](Scene& scene) {
        Object& hud = art::Hud(scene);
        // The benchmark's name speaks of 600 rectangles, so change it along with this count.
        for (int i = 0; i < 200; ++i) art::ChoiceButton(hud, "Choice", {"🌹", "Rose"}, {.at = {0, i}});
    });
    return MedianMilliseconds(300, [&] { app.Step(1.0f / 60); });
}

const Benchmark kCanvasFrame("A frame with 600 interface rectangles", 0.2, MeasureCanvasFrame);

}  // namespace
