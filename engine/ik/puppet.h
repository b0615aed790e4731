#pragma once

#include <functional>
#include <optional>

#include "engine/animation/humanoid.h"
#include "engine/ik/solver.h"

namespace engine {

// A goal as a solver uses it: in the person's own space, with weights in [0, 1].
struct LocalGoal {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float positionWeight = 0;
    float rotationWeight = 0;
    std::optional<float> curl = std::nullopt;

    bool IsActive() const { return positionWeight > 0 || rotationWeight > 0; }
};

// A person in a solver's hands: the posture to bend, and the moves that all solvers share. Nothing shows
// until Commit.
class Puppet {
public:
    // Nothing for an object that is no person, is limp, or is scaled to nothing.
    static std::optional<Puppet> Of(Object& person);

    Vec3 ToLocal(Vec3 worldPoint) const { return Root().InverseTransformPoint(worldPoint); }
    Quat ToLocal(Quat worldRotation) const { return glm::conjugate(Root().Rotation()) * worldRotation; }
    Vec3 ToWorld(Vec3 point) const { return Root().TransformPoint(point); }
    // Both are inactive if the place is not finite.
    LocalGoal ToLocal(const LocalGoal& inWorld) const;
    LocalGoal Resolve(const Goal& goal, float scale = 1) const;

    void ReachWithHand(Side side, const LocalGoal& goal);
    void ReachWithFoot(Side side, const LocalGoal& goal);
    // Bends the back, while arms that hang go on hanging and a seated person's hands stay where they rest.
    void Stoop(Quat bend);
    // Bends the back as far as the hand needs it to.
    void LeanToReach(Side side, const LocalGoal& goal);
    // Takes the hips toward a goal with the feet planted.
    void PlaceHips(const LocalGoal& goal);

    // Finds the bend of the back after which `remaining` asks for no more turning, within a limit.
    Quat FindBend(float maxDegrees, const std::function<Quat(const Posture&)>& remaining) const;
    // The bend that brings a point carried by the bone as near to a target as it can come.
    Quat BendToBring(Bone bone, Vec3 offset, Vec3 target, float maxDegrees) const;

    void Commit() const { humanoid->Correct(posture); }

    Posture posture;

private:
    explicit Puppet(Humanoid& humanoid) : posture(humanoid.CurrentPosture()), humanoid(&humanoid) {}
    Object& Root() const { return humanoid->GetObject(); }

    Humanoid* humanoid;
};

bool AnyIsActive(std::initializer_list<const Goal*> goals);

struct LimbGoals {
    const Goal& leftHand;
    const Goal& rightHand;
    const Goal& leftFoot;
    const Goal& rightFoot;
};
void ReachWithLimbs(Object& person, const LimbGoals& goals, float weight);

}  // namespace engine
