#pragma once

#include "engine/ik/solver.h"

namespace engine {

// Scenes also refer to these by number.
enum class Effector {
    Body = 0,
    LeftShoulder = 1,
    RightShoulder = 2,
    LeftThigh = 3,
    RightThigh = 4,
    LeftHand = 5,
    RightHand = 6,
    LeftFoot = 7,
    RightFoot = 8,
};

constexpr Side SideOf(Effector effector) {
    return static_cast<int>(effector) % 2 ? Side::Left : Side::Right;
}

// Goals for the whole body: a hand that cannot reach its target pulls the torso after it, and the feet stay
// planted while the hips move. Shoulders and thighs use only their position weights.
class FullBodyIk : public Solver {
public:
    Goal body, leftShoulder, rightShoulder, leftThigh, rightThigh, leftHand, rightHand, leftFoot, rightFoot;
    // Scales every goal.
    float weight = 1;

    Goal& GoalOf(Effector effector);
    Goal& Hand(Side side) { return side == Side::Left ? leftHand : rightHand; }

    void Solve(SolvePass pass) override;

private:
    void SolveTrunk();
};

}  // namespace engine
