#pragma once

#include "engine/ik/solver.h"

namespace engine {

// Turns the face toward a target, as far as a neck can.
struct LookGoal {
    Ref<Object> target;
    float positionWeight = 0;
    float bodyWeight = 0.3f;  // the share of the turn that the back takes
    float headWeight = 1;     // the share of the rest that the head takes

    void Apply(Object& person) const;
};

class LookAtIk : public Solver, public LookGoal {
public:
    void Solve(SolvePass pass) override;
};

// Bends the back until something that the upper body carries (a bow, a toy gun, a hand) points at a target.
class AimIk : public Solver {
public:
    Ref<Object> target;
    float positionWeight = 0;
    Ref<Object> pointer;  // the chest when not set
    Vec3 axis{0, 0, 1};   // the pointer's own axis that must point

    void Solve(SolvePass pass) override;
};

}  // namespace engine
