/*
 * Emits, moves and ages particles, and works out how each one looks. Enabled systems are listed in
 * a roster, and one updater steps those that are playing, once a frame. A step emits what is due,
 * moves every particle, removes the expired ones and only then reports collisions. Looks changes
 * nothing: sway, growth and fading are computed from a particle's age and never stored in it.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 4.5f;
constexpr float kShortestTime = 0.001f;

// Equal bands of height on a sphere have equal areas, so an even draw of the height spreads
// directions evenly over the cap instead of crowding them at the axis. At 180 degrees the height
// runs from -1 to 1, the whole sphere.
Vec3 InsideCone(RandomStream& random, Vec3 axis, float degrees) {
    const float height = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
    return RotationBetween(kUp, axis) * Vec3(radius * std::cos(around), height, radius * std::sin(around));
}

// From 0 to 1, with a little overshoot.
float Spring(float progress) {
    // At progress 0, `left` is -1 and the result is 1 + (-2.7 + 1.7) = 0. At 0.5 it is already 1 +
    // 0.25 * 0.35 = 1.0875, and at 1 it settles on 1.
    constexpr float kOvershoot = 1.7f;
    const float left = progress - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

// How far a ramp of that length has come; one of no length is over at once.
float Ramp(float elapsed, float length) {
    return length > 0 ? Clamp01(elapsed / length) : 1;
}

// The mean of the three axes, ignoring mirroring: a scale of (1, 2, -3) gives 2.
float EvenScale(const Object& object) {
    return glm::dot(glm::abs(object.WorldScale()), Vec3(1)) / 3;
}

}  // namespace

// Steps every system once a frame.
class ParticleUpdater : public Trackable {
public:
    ParticleUpdater() { Application::OnPhase(FramePhase::Particles).Add(*this, &SimulateAll); }

private:
    static void SimulateAll() {
        // Works on a copy, since a collision listener may enable or disable systems and so change
        // the roster.
        for (ParticleSystem* system : std::vector(Roster<ParticleSystem>::All())) {
            if (system->IsPlaying()) system->Simulate(Time::Delta());
        }
    }
};

void ParticleSystem::Awake() {
    RunState<ParticleUpdater>();
    random = Random::NewStream();
    particles.clear();  // A copy starts without those of its original.
}

void ParticleSystem::OnEnable() {
    Roster<ParticleSystem>::Add(*this);
    if (playOnAwake) Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Remove(*this);
    isEmitting = false;
    particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(WithChildren children) {
    if (children == WithChildren::No) return {this};
    return GetObject().FindAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play(WithChildren children) {
    for (ParticleSystem* system : Family(children)) {
        if (system->isEmitting || !system->GetObject().IsActiveInHierarchy()) continue;
        system->isEmitting = true;
        system->cycleTime = 0;
        system->isBurstDue = true;
        // So that even a slow stream shows its first particle at once.
        system->particlesOwed = system->emissionRate > 0 ? 1 : 0;
    }
}

void ParticleSystem::Stop(WithChildren children) {
    for (ParticleSystem* system : Family(children)) system->isEmitting = false;
}

void ParticleSystem::Clear(WithChildren children) {
    for (ParticleSystem* system : Family(children)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsLive()) return;
    // Particles beyond maxParticles are dropped, not saved for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle;
    for (int axis = 0; axis < 3; ++axis)
        particle.position[axis] = random.Range(-0.5f, 0.5f) * emitterSize[axis];
    particle.velocity = InsideCone(random, direction, coneAngle);
    particle.velocity *= Draw(speed);
    particle.spinAxis = Normalized(random.InsideUnitSphere(), kUp);
    // The floor keeps LookOf from dividing by zero.
    particle.lifetime = std::max(Draw(lifetime), kShortestTime);
    particle.size = Draw(size);
    particle.roll = Draw(roll);
    particle.spin = Draw(spin);
    particle.swayPhase = random.Range(0.0f, 2 * kPi);
    if (!colors.empty()) particle.color = colors[random.Range(0, static_cast<int>(colors.size()))];
    particle.spriteIndex = random.Range(0, static_cast<int>(sprites.size()));

    // A world particle takes the object's place, rotation and scale once, at birth. A local one
    // keeps a scale of 1 and is transformed whenever it is looked at.
    if (space == ParticleSpace::World) {
        particle.scale = EvenScale(GetObject());
        particle.position = GetObject().TransformPoint(particle.position);
        particle.velocity = GetObject().Rotation() * particle.velocity * particle.scale;
    }
    return particle;
}

void ParticleSystem::Simulate(float seconds) {
    // New particles come first, so the loop below moves them by this whole step too.
    if (isEmitting) EmitOverTime(seconds);

    std::vector<Ref<Object>> struck;
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (Object* object = Move(particle, seconds)) {
            struck.emplace_back(object);
            // Ages it to its end, so that the erasure below removes it in this same step.
            particle.age = particle.lifetime;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Last of all, since a listener may emit, stop or destroy.
    for (const Ref<Object>& object : struck) {
        if (object) onCollision.Raise(*object);
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    if (std::exchange(isBurstDue, false)) Emit(burst);
    // The fraction is carried over: at 10 a second and steps of 0.04 s, 0.4 is owed after one
    // step, 0.8 after two, and the third makes 1.2, which emits one and keeps 0.2.
    particlesOwed += std::max(emissionRate, 0.0f) * seconds;
    const float whole = std::floor(particlesOwed);
    particlesOwed -= whole;
    Emit(static_cast<int>(whole));

    cycleTime += seconds;
    if (cycleTime < duration) return;
    // Keeps the excess, so cycles do not drift: with a duration of 1, a time of 1.02 becomes 0.02.
    // A step that spans several cycles still earns a single burst, which Emit throws at the next
    // step.
    cycleTime = std::fmod(cycleTime, std::max(duration, kShortestTime));
    isBurstDue = true;
    isEmitting = looping;
}

Object* ParticleSystem::Move(Particle& particle, float seconds) const {
    const bool isLocal = space == ParticleSpace::Local;
    // A local particle's velocity is in the object's axes, so the world's down is turned into
    // them; gravity then pulls downwards however the object is tilted.
    const Vec3 down = isLocal ? glm::conjugate(GetObject().Rotation()) * -kUp : -kUp;
    particle.velocity += down * (gravity * particle.scale * seconds);
    // Exponential decay gives the same loss for two half steps as for one whole step, and cannot
    // reverse the velocity as a plain subtraction could.
    particle.velocity *= std::exp(-drag * seconds);
    const Vec3 before = particle.position;
    particle.position += particle.velocity * seconds;
    if (collidesWith == 0 || particle.position == before) return nullptr;

    const Vec3 from = isLocal ? GetObject().TransformPoint(before) : before;
    const Vec3 to = isLocal ? GetObject().TransformPoint(particle.position) : particle.position;
    // The ray covers the whole path of this step, so a fast particle does not skip over a thin
    // collider.
    const auto hit =
        Physics::Raycast({from, Normalized(to - from, kUp)}, glm::distance(from, to), collidesWith);
    return hit ? hit->object.Get() : nullptr;
}

std::vector<ParticleLook> ParticleSystem::Looks() const {
    std::vector<ParticleLook> looks;
    looks.reserve(particles.size());
    for (const Particle& particle : particles) looks.push_back(LookOf(particle));
    return looks;
}

ParticleLook ParticleSystem::LookOf(const Particle& particle) const {
    // Static, because the returned look keeps a pointer to it.
    static const Sprite kPlain;
    const bool isLocal = space == ParticleSpace::Local;
    const float scale = isLocal ? EvenScale(GetObject()) : particle.scale;
    const float life = particle.age / particle.lifetime;
    const float swing = particle.swayPhase + particle.age * kSwayRadiansPerSecond;
    // Sway grows in over the first third of life, so particles leave the emitter without a
    // sideways jump. It is added only to the look; collisions follow the unswayed path.
    const Vec3 weave = Vec3(std::sin(swing), 0, std::cos(swing)) * (sway * scale * Clamp01(life * 3));
    const float turn = particle.roll + particle.spin * particle.age;
    // With a popIn of 0.2 and a growth of 2, a particle at life 0.1 is at half its ramp: 1.0875 *
    // 1.1, about 1.2 times its drawn size.
    const float swell = Spring(Ramp(life, popIn)) * glm::mix(1.0f, growth, life) * Ramp(1 - life, shrinkOut);
    return {(isLocal ? GetObject().TransformPoint(particle.position) : particle.position) + weave,
            isLocal ? GetObject().Rotation() * particle.velocity : particle.velocity,
            particle.size * scale * swell,
            turn,
            AngleAxis(turn, particle.spinAxis),
            particle.color.WithAlpha(particle.color.a * Ramp(1 - life, fadeOut)),
            particle.spriteIndex < std::ssize(sprites) ? &sprites[particle.spriteIndex] : &kPlain};
}

}  // namespace engine
