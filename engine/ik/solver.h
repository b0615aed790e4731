#pragma once

#include "engine/animation/skeleton.h"
#include "engine/core/object.h"

namespace engine {

// Where a hand, a foot or another part of the body should be. Weights are clamped to [0, 1] when used, and
// a goal without a target does nothing.
//
// A hand puts the middle of its palm on the target, with the fingers along the target's +z and the palm
// facing its -y (see PalmFacing). A foot puts its ankle there, with the toes along +z.
struct Goal {
    Ref<Object> target;
    float positionWeight = 0;
    float rotationWeight = 0;

    void SetWeights(float weight) { positionWeight = rotationWeight = weight; }
    bool IsActive() const { return target && (positionWeight > 0 || rotationWeight > 0); }
};

// The steps of a frame's solving. Every solver has had one step before any has the next, so a turning
// torso does not drag a placed hand away, and couples meet where their bodies have ended up.
enum class SolvePass { Targets, Trunk, Gaze, Kisses, Limbs, Touches, Fingers };

// The base of everything that bends people after their clips have played. Solvers go on the object that has
// the Humanoid (a rig for two may go anywhere), need no Animator, and do nothing while disabled.
class Solver : public Behaviour {
public:
    virtual void Solve(SolvePass pass) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
