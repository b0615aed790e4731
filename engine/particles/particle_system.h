#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Each particle draws its own value from between the two.
struct Spread {
    constexpr Spread(float exactly) : low(exactly), high(exactly) {}
    constexpr Spread(float low, float high) : low(low), high(high) {}

    float low;
    float high;
};

// World particles stay where they were left; local ones travel with the object.
enum class ParticleSpace { World, Local };
// Flat particles face the camera, do so with their top leading the way, or tumble like paper.
enum class ParticleFacing { Camera, Motion, Tumbling };
enum class WithChildren { No, Yes };

// How a particle looks at this instant, in world space.
struct ParticleLook {
    Vec3 position;
    Vec3 velocity;
    float size;
    float roll;
    Quat tumble;
    Color color;
    const Sprite* sprite;
};

// Throws out small pictures or meshes, in game time. Its object's scale scales their sizes and speeds.
// Deactivating the object stops it and removes them.
class ParticleSystem : public Behaviour {
public:
    // Starts emitting, burst first; a system that is emitting already just goes on. On an inactive object, it
    // does nothing.
    void Play(WithChildren children = WithChildren::Yes);
    // Ends the emission; the particles that are out live on.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    // Throws out that many at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return isEmitting; }
    // Whether it emits or has particles out.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::vector<ParticleLook> Looks() const;

    // Plays each time its object is activated.
    bool playOnAwake = false;
    // A looping system emits until it is stopped, with a burst at the start of every `duration`.
    bool looping = true;
    float duration = 1;
    float emissionRate = 10;  // Particles a second.
    int burst = 0;
    int maxParticles = 200;

    ParticleSpace space = ParticleSpace::World;
    Vec3 emitterSize{0};   // Of the box in which particles are born.
    Vec3 direction = kUp;  // In the object's space.
    float coneAngle = 25;  // How far from `direction` they may set off; 180 is all around.
    Spread speed = 1;
    Spread lifetime = 1;
    float gravity = 0;  // Metres a second squared, downwards.
    float drag = 0;     // The rate, each second, at which speed dies away.
    float sway = 0;     // How many metres they weave to each side.

    Spread size = 0.2f;    // Height, in metres.
    Vec2 stretch{1, 1};    // Of a flat particle's width and height.
    float growth = 1;      // The size at the end of life, as a share of that at birth.
    float popIn = 0.15f;   // The share of life in which a particle springs up from nothing.
    float shrinkOut = 0;   // The share of life in which it shrinks to nothing.
    float fadeOut = 0.3f;  // The share of life in which it fades away.
    Spread roll = 0;
    Spread spin = 0;  // Degrees a second.
    ParticleFacing facing = ParticleFacing::Camera;
    // Each particle takes one of each. With no sprite, it is a plain rectangle.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    // When set, particles are tumbling copies of this mesh, which should be tiny and one metre across.
    Mesh mesh;
    Material material;

    // A particle that meets a collider or trigger on one of these layers ends there.
    LayerMask collidesWith = 0;
    // Raised with the collider's object, once for each particle that strikes it.
    Event<Object&> onCollision;

private:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Vec3 spinAxis = kUp;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float scale = 1;  // The object's at birth, for a world particle.
        float roll = 0;
        float spin = 0;
        float swayPhase = 0;
        Color color;
        int spriteIndex = 0;
    };

    friend class ParticleUpdater;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> Family(WithChildren children);
    void Simulate(float seconds);
    void EmitOverTime(float seconds);
    Particle NewParticle();
    // Returns the object that the particle struck on its way, if any.
    Object* Move(Particle& particle, float seconds) const;
    ParticleLook LookOf(const Particle& particle) const;
    float Draw(Spread spread) { return random.Range(spread.low, spread.high); }

    std::vector<Particle> particles;
    RandomStream random;
    bool isEmitting = false;
    bool isBurstDue = false;
    float cycleTime = 0;
    float particlesOwed = 0;
};

}  // namespace engine
