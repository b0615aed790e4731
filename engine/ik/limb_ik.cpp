#include "engine/ik/limb_ik.h"

#include "engine/animation/rotations.h"
#include "engine/ik/puppet.h"

namespace engine {
namespace {

constexpr float kFurthestBend = 75;

}  // namespace

void LimbIk::Solve(SolvePass pass) {
    if (pass == SolvePass::Trunk) SolveTrunk();
    if (pass == SolvePass::Gaze) lookAt.Apply(GetObject());
    if (pass == SolvePass::Limbs) ReachWithLimbs(GetObject(), {leftHand, rightHand, leftFoot, rightFoot}, 1);
}

void LimbIk::SolveTrunk() {
    if (!AnyIsActive({&pelvis, &spine})) return;
    auto puppet = Puppet::Of(GetObject());
    if (!puppet) return;
    puppet->PlaceHips(puppet->Resolve(pelvis));
    if (const LocalGoal goal = puppet->Resolve(spine); goal.positionWeight > 0) {
        const Quat bend = puppet->BendToBring(Bone::Head, kHeadCentreOffset, goal.position, kFurthestBend);
        puppet->Stoop(rotations::Share(bend, goal.positionWeight));
    }
    puppet->Commit();
}

}  // namespace engine
