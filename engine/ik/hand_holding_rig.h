#pragma once

#include <array>

#include "engine/ik/full_body_ik.h"

namespace engine {

// Keeps two hand targets palm to palm between two people, side by side or across a table. The hands follow
// through their full-body goals, whose weights are the caller's to fade. The rig may be on any object.
class HandHoldingRig : public Solver {
public:
    Ref<FullBodyIk> rightHandCharacter;  // gives the right hand, so side by side this one is on the left
    Ref<FullBodyIk> leftHandCharacter;
    // Where the hands meet, such as a spot on a table. When not set they hang between the two.
    Ref<Object> meetingPoint;

    // Children of the rig's object, made when first asked for.
    Object& RightHandTarget() { return Target(Side::Right); }
    Object& LeftHandTarget() { return Target(Side::Left); }

    // Sets both characters and gives their hands the rig's targets at full weight.
    void Join(FullBodyIk& givesRightHand, FullBodyIk& givesLeftHand);

    void Solve(SolvePass pass) override;

private:
    Object& Target(Side side);

    std::array<Ref<Object>, 2> targets;
};

}  // namespace engine
