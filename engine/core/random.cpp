/*
 * Draws repeatable numbers from seeded streams. Every draw comes down to NextBits, which moves the
 * state on, so the order of calls decides the results. The Random functions share one stream for
 * the run, while a second only seeds new streams.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Generators {
    RandomStream rules;
    RandomStream streamSeeds;
};

RandomStream& Rules() {
    return RunState<Generators>().rules;
}

}  // namespace

// The SplitMix64 algorithm.
std::uint64_t RandomStream::NextBits() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % span));
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Value();
}

float RandomStream::Value() {
    constexpr int kBits = 24;  // as many as a float holds exactly
    // The largest draw, 16777215, is divided by itself and gives exactly 1.
    return static_cast<float>(NextBits() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // The braces fix the order of the three draws. Points outside the sphere are drawn again,
        // which keeps the spread even.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    RunState<Generators>() = {RandomStream(seed), RandomStream(~seed)};
}

int Random::Range(int low, int high) {
    return Rules().Range(low, high);
}

float Random::Range(float low, float high) {
    return Rules().Range(low, high);
}

float Random::Value() {
    return Rules().Value();
}

Vec2 Random::InsideUnitCircle() {
    const float angle = glm::radians(Range(0.0f, 360.0f));
    // Area grows with the square of the radius, so the root evens out the spread: a draw of 0.25
    // gives radius 0.5.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 Random::InsideUnitSphere() {
    return Rules().InsideUnitSphere();
}

RandomStream Random::NewStream() {
    return RandomStream(RunState<Generators>().streamSeeds.NextBits());
}

}  // namespace engine
