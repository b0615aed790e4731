/*
 * Checks when particles are emitted, how long they live, which space they move in and how they
 * strike colliders. The fixture holds one system that a test configures through its public fields
 * before playing it or emitting by hand. Results are read as particle counts, positions or
 * collision events after some frames have passed.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    Object& object = scene.Create("Effect");
    ParticleSystem& system = object.Add<ParticleSystem>();
};

TEST_F(ParticleTest, EmitsAtItsRateAndLetsParticlesLiveOnWhenStopped) {
    auto& child = object.Create("Child").Add<ParticleSystem>();
    system.lifetime = 3;
    Wait(1);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Wait(1.05f);
    // One particle at the start and one each tenth of a second up to 1.0 make 11. The extra 0.05
    // keeps the check away from the moment of an emission.
    EXPECT_EQ(system.ParticleCount(), 11);
    system.Stop(WithChildren::No);
    Wait(1);
    EXPECT_EQ(system.ParticleCount(), 11);
    // Play had started the child too, and a stop without children leaves it emitting.
    EXPECT_TRUE(child.IsEmitting());

    system.Stop();
    Wait(2.1f);
    EXPECT_FALSE(system.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticleTest, ABurstComesOnceForEachPlayOrActivation) {
    system.emissionRate = 0;
    system.burst = 5;
    system.looping = false;
    system.duration = 0;
    // Set in the same frame as the explicit Play, which must still give one burst: the ten below
    // come from the two calls to Play.
    system.playOnAwake = true;
    system.Play();
    Step(10);
    system.Play();
    Step(10);
    EXPECT_EQ(system.ParticleCount(), 10);

    object.SetActive(false);
    // Deactivation removed the ten old particles, so the five are the burst of the new activation.
    object.SetActive(true);
    Step(10);
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleTest, OnlyLocalParticlesTravelWithTheirObject) {
    system.speed = 0;
    for (const auto& [space, expectedX] : {std::pair(ParticleSpace::World, 0), {ParticleSpace::Local, 5}}) {
        // Removes the particle of the previous space, as the check looks at the first one.
        system.Clear();
        system.space = space;
        object.SetPosition({0, 0, 0});
        system.Emit(1);
        object.SetPosition({5, 0, 0});
        Step();
        EXPECT_TRUE(IsNear(system.Looks().at(0).position, {expectedX, 0, 0}));
    }
}

TEST_F(ParticleTest, EachFastParticleStrikesAThinWallOnce) {
    scene.Create("Wall", {0, 3, 0}).Add<BoxCollider>(Vec3{9, 0.01f, 9});
    // At 60 frames a second a particle covers about 0.67 a frame, far more than the wall's 0.01,
    // so testing its position alone would miss the wall.
    system.speed = 40;
    system.collidesWith = kAllLayers;
    std::vector<std::string> struck;
    system.onCollision.Add(system, [&](Object& other) { struck.push_back(other.name); });
    system.Emit(3);
    Wait(0.3f);
    EXPECT_EQ(struck, std::vector<std::string>(3, "Wall"));
    EXPECT_EQ(system.ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
