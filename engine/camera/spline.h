#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/maths.h"

namespace engine {

// A smooth track through points in its object's space, measured by distance from the first.
// Distances beyond its ends are held at the ends or, on a closed track, go round.
class Spline : public Behaviour {
public:
    // Throws std::invalid_argument for fewer than two points.
    explicit Spline(const std::vector<Vec3>& points, bool closed = false);

    float Length() const { return samples.back().distance; }
    float Limit(float distance) const;
    // In world space.
    Vec3 PositionAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    struct Sample {
        float distance = 0;
        Vec3 position{0};
        Vec3 direction = kForward;
    };

    Sample SampleAt(float distance) const;

    bool closed;
    std::vector<Sample> samples;
};

// Carries its object along a spline, in game time, before the behaviours' updates.
class SplineFollower : public Behaviour {
public:
    Ref<Spline> spline;
    float speed = 0;     // metres a second; below 0 it goes backwards
    float position = 0;  // metres from the start of the spline
    bool facesForward = true;

private:
    int ExecutionOrder() const override { return -1; }
    void Start() override { Place(); }
    void Update() override;
    void Place();
};

// The same pair, under the names they have when they carry a camera and its cast.
using DollyTrack = Spline;
using DollyCart = SplineFollower;

}  // namespace engine
