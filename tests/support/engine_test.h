/*
 * Gives engine tests a running application that they advance in fixed steps of a sixtieth of a
 * second, and a comparison of vectors within a tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "tests/support/log_watch.h"

inline constexpr float kOneFrame = 1.0f / 60;

// A running application with one empty scene. Any error line that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) app.Step(kOneFrame);
    }
    // Rounds because the quotient may fall just below a whole number: 0.5 seconds must be 30
    // frames, not 29.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kOneFrame))); }

    LogWatch log;
    engine::Application app;
    // Initialised after app, so the application already runs when the scene is loaded.
    engine::Scene& scene = engine::Scenes::LoadNow("Test", [](engine::Scene&) {});
};

// For EXPECT_TRUE(IsNear(actual, expected)).
inline testing::AssertionResult IsNear(const engine::Vec3& actual, const engine::Vec3& expected,
                                       float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y, actual.z,
                          tolerance, expected.x, expected.y, expected.z);
}
