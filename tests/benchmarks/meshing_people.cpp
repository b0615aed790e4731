/*
 * Times five rounds of creating ten people in a fresh application and building their meshes, and
 * reports the median.
 */
#include "content/art/people/person.h"
#include "engine/core/application.h"
#include "tests/benchmarks/benchmark.h"

using namespace engine;

namespace {

double MeasureMeshing() {
    return MedianMilliseconds(5, [] {
        // Meshes go with their run, so each round starts from nothing.
        Application app;
        Scenes::LoadNow("Cast", [](Scene& scene) {
            for (const art::Look& look : art::looks::Men(5)) art::Man(scene, {.look = look});
            for (const art::Look& look : art::looks::Women(5)) art::Woman(scene, {.look = look});
        });
        // Creating people leaves their meshes unbuilt without a renderer, so this call does the
        // meshing.
        Mesh::BuildAll(Mesh::Unbuilt());
    });
}

const Benchmark kMeshing("Making and meshing ten different people", 400, MeasureMeshing);

}  // namespace
