#pragma once

#include "engine/ik/look_at.h"

namespace engine {

// Separate goals for the parts of a body: a limb reaches as far as it can and moves nothing else.
class LimbIk : public Solver {
public:
    Goal leftHand, rightHand, leftFoot, rightFoot;
    // Bends the back so that the head comes as near to the target as it can; the position weight only.
    Goal spine;
    // Takes the hips to the target's place and rotation while the feet stay planted.
    Goal pelvis;
    // One of this person's bones, which the pelvis goal then turns in place of the hips.
    Ref<Object> pelvisBone;
    LookGoal lookAt;

    void Solve(SolvePass pass) override;

private:
    void SolveTrunk();
};

}  // namespace engine
