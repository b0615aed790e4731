/*
 * Spreads separate body goals over the passes: hips and back in Trunk, the face in Gaze, and hands
 * and feet in Limbs. Each step builds its own puppet and commits it.
 */
#include "engine/ik/limb_ik.h"

#include <utility>

#include "engine/animation/rotations.h"
#include "engine/ik/puppet.h"

namespace engine {
namespace {

constexpr float kFurthestBend = 75;

std::optional<Bone> FindBone(const Humanoid& humanoid, const Object* object) {
    for (std::size_t index = 0; object && index < kBoneCount; ++index) {
        if (&humanoid.GetBone(BoneAt(index)) == object) return BoneAt(index);
    }
    return std::nullopt;
}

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
    LocalGoal hips = puppet->Resolve(pelvis);
    if (const std::optional<Bone> bone = FindBone(GetObject().Get<Humanoid>(), pelvisBone.Get())) {
        // The chosen bone takes over the rotation. Setting the hips' rotation weight to zero keeps
        // PlaceHips from turning the body a second time, while the position still applies.
        const Quat turn = hips.rotation * glm::conjugate(puppet->posture.Rotation(*bone));
        puppet->posture.Turn(*bone, rotations::Share(turn, std::exchange(hips.rotationWeight, 0.0f)));
    }
    puppet->PlaceHips(hips);
    if (const LocalGoal goal = puppet->Resolve(spine); goal.positionWeight > 0) {
        // Sought after the hips are placed, since they move the spine from which the bend is
        // measured.
        const Quat bend = puppet->BendToBring(Bone::Head, kHeadCentreOffset, goal.position, kFurthestBend);
        puppet->Stoop(rotations::Share(bend, goal.positionWeight));
    }
    puppet->Commit();
}

}  // namespace engine
