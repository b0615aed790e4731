#pragma once

#include <array>
#include <optional>

#include "engine/animation/expression.h"
#include "engine/animation/posture.h"
#include "engine/core/object.h"

namespace engine {

// Makes its object the root of a person: it owns the bones, which are descendants of that object, and a few
// landmarks among them to which props and targets can be attached. Call CreateBones before anything else.
class Humanoid : public Behaviour {
public:
    // Creates the skeleton in its rest pose as the object's next child.
    Humanoid& CreateBones(Physique newPhysique);

    Physique GetPhysique() const { return physique; }
    Object& GetBone(Bone bone) const { return *bones[IndexOf(bone)]; }

    // The middle of a palm: the fingers point along its +z and the palm faces its -y.
    Object& Palm(Side side) const { return *palms[IndexOf(side)]; }
    // Places on the head, whose +z is the way the face looks.
    Object& Lips() const { return *lips; }
    Object& Eyes() const { return *eyes; }
    Object& Crown() const { return *crown; }

    // Whether the hips are as low as on a seat.
    bool IsSeated() const;

    Posture CurrentPosture() const;
    void Show(const Posture& posture);

    // Shows a posture or a face until TakeBackCorrections, which returns each joint to where it was unless
    // something else has moved it since. That is why solvers do not add up from frame to frame.
    void Correct(const Posture& posture);
    void Correct(const Expression& face);
    void TakeBackCorrections();

    // What the playing clip asks of the face.
    Expression expression;
    // Set while a rag doll moves the bones: clips and solvers then leave them alone.
    bool isLimp = false;

private:
    struct Joint {
        Vec3 position;
        Quat rotation;
    };
    using Joints = std::array<Joint, kBoneCount>;
    template <class T>
    struct Correction {
        T before;
        T after;
    };

    void OnEnable() override;
    void OnDisable() override;
    Joints ReadJoints() const;

    Physique physique = Physique::Man;
    std::array<Ref<Object>, kBoneCount> bones;
    std::array<Ref<Object>, 2> palms;
    Ref<Object> lips;
    Ref<Object> eyes;
    Ref<Object> crown;
    std::optional<Correction<Joints>> correction;
    std::optional<Correction<Expression>> faceCorrection;
};

}  // namespace engine
