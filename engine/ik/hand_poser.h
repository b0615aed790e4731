#pragma once

#include "engine/ik/solver.h"

namespace engine {

// On a hand's target: the shape that a hand takes when it is there.
class HandShape : public Behaviour {
public:
    static constexpr float kLightGrip = 0.5f;

    float curl = kLightGrip;  // 0 is a flat hand and 1 a fist
};

// Gives one hand the HandShape of its pose root, or a light grip when the root has none.
class HandPoser : public Solver {
public:
    Side side = Side::Right;
    Ref<Object> poseRoot;  // without one the poser does nothing
    float weight = 1;

    void Solve(SolvePass pass) override;
};

}  // namespace engine
