/*
 * Checks motion along splines and on an escalator against positions worked out from speed and
 * time.
 */
#include "engine/camera/escalator.h"
#include "engine/camera/spline.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using MoversTest = EngineTest;

TEST_F(MoversTest, ACartKeepsItsSpeedOverUnevenSpansAndStopsAtTheEnd) {
    auto& cart = scene.Create("Cart").Add<DollyCart>();
    // The points lie 0.2 to 5 apart, and the cart must still move 2 per second along its forward
    // direction. The track's height of 1 is added to them, hence the end at (4, 1, 6).
    cart.spline = scene.Create("Track", {0, 1, 0})
                      .Add<DollyTrack>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 0.2f}, {0, 0, 3}, {4, 0, 6}});
    cart.speed = 2;
    Step();
    for (int frame = 0; frame < 200; ++frame) {
        const Vec3 before = cart.GetObject().Position();
        Step();
        const Vec3 velocity = (cart.GetObject().Position() - before) / kOneFrame;
        ASSERT_TRUE(IsNear(velocity, cart.GetObject().Forward() * 2.0f, 0.08f)) << frame;
    }
    Wait(5);
    EXPECT_TRUE(IsNear(cart.GetObject().Position(), {4, 1, 6}));
    EXPECT_EQ(cart.position, cart.spline->Length());
}

TEST_F(MoversTest, AClosedTrackGoesRoundBothWays) {
    const auto& ring = scene.Create("Ring").Add<Spline>(
        std::vector<Vec3>{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true);
    // A lap and a quarter ends on the second point, and a quarter back from the start on the last.
    EXPECT_TRUE(IsNear(ring.PositionAt(ring.Length() * 1.25f), {0, 0, 1}));
    EXPECT_TRUE(IsNear(ring.PositionAt(ring.Length() * -0.25f), {0, 0, -1}));
}

TEST_F(MoversTest, AnEscalatorCarriesItsRidersUntilItIsStopped) {
    auto& escalator = scene.Create("Escalator").Add<Escalator>();
    escalator.stepOffset = {0, 0.3f, 0.4f};
    escalator.speed = 0.6f;
    escalator.steps = escalator.GetObject().Create("Steps");
    Object& rider = scene.Create("Rider");
    escalator.riders = {rider};
    Wait(2);
    escalator.stop = true;
    Wait(1);
    // A step offset is 0.5 long, so 0.6 per second makes 2.4 steps in 2 seconds; the third adds
    // nothing. Riders keep the whole way, while the steps wrap round to the remaining 0.4.
    EXPECT_TRUE(IsNear(rider.Position(), escalator.stepOffset * 2.4f));
    EXPECT_TRUE(IsNear(escalator.steps->Position(), escalator.stepOffset * 0.4f));
}

}  // namespace
}  // namespace engine
