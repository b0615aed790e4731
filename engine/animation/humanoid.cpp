/*
 * Builds a person's skeleton as a tree of objects and copies joints between those objects and
 * Posture values. Solvers go through Correct, which remembers the joints or face from before the
 * first correction and those it left behind. TakeBackCorrections compares the present state with
 * the latter to decide what to restore, then forgets both, so it has to run before the next round
 * of corrections.
 */
#include "engine/animation/humanoid.h"

#include "engine/core/object.h"
#include "engine/core/roster.h"

namespace engine {

Humanoid& Humanoid::CreateBones(Physique newPhysique) {
    physique = newPhysique;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const Bone bone = BoneAt(i);
        // Bone order puts parents first, so the parent's object already exists here.
        Object& parent = bone == Bone::Pelvis ? GetObject() : GetBone(ParentOf(bone));
        bones[i] = parent.Create(std::string(NameOf(bone)), RestOffset(bone, physique));
    }
    for (Side side : kBothSides) {
        const char* name = side == Side::Right ? "RightPalm" : "LeftPalm";
        palms[IndexOf(side)] =
            GetBone(OnSide(side, Bone::RightHand)).Create(name, PalmOffset(side, physique));
        Palm(side).SetLocalRotation(PalmRotation(side));
    }
    Object& head = GetBone(Bone::Head);
    lips = head.Create("Lips", kLipsOffset);
    eyes = head.Create("Eyes", kEyesOffset);
    crown = head.Create("Crown", kCrownOffset);
    return *this;
}

bool Humanoid::IsSeated() const {
    // Metres above the root object, not the world; the pelvis rests at 0.93.
    constexpr float kHighestSeatedHips = 0.7f;
    return GetBone(Bone::Pelvis).LocalPosition().y < kHighestSeatedHips;
}

Posture Humanoid::CurrentPosture() const {
    Posture posture(physique);
    const Joints joints = ReadJoints();
    // Parents have to be set first, because SetLocal builds each joint on its parent's place in
    // the posture.
    for (std::size_t i = 0; i < kBoneCount; ++i)
        posture.SetLocal(BoneAt(i), joints[i].position, joints[i].rotation);
    return posture;
}

void Humanoid::Show(const Posture& posture) {
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        Object& bone = *bones[i];
        bone.SetLocalPosition(posture.LocalPosition(BoneAt(i)));
        bone.SetLocalRotation(posture.LocalRotation(BoneAt(i)));
    }
}

void Humanoid::Correct(const Posture& posture) {
    // A second correction keeps the first one's starting joints, so one take-back undoes them all.
    if (!correction) correction = Correction<Joints>{.before = ReadJoints(), .after = {}};
    Show(posture);
    // Read back from the bones rather than taken from the posture, so that the exact comparison in
    // TakeBackCorrections is against what the objects really hold.
    correction->after = ReadJoints();
}

void Humanoid::Correct(const Expression& face) {
    faceCorrection = {faceCorrection ? faceCorrection->before : expression, face};
    expression = face;
}

void Humanoid::TakeBackCorrections() {
    if (faceCorrection && expression == faceCorrection->after) expression = faceCorrection->before;
    faceCorrection.reset();

    if (!correction) return;
    const Joints now = ReadJoints();
    // A limp body keeps its joints as they are, but the record is still dropped. Position and
    // rotation are judged apart, so a joint that was only turned since still gets its old position
    // back.
    for (std::size_t i = 0; i < kBoneCount && !isLimp; ++i) {
        const Joint& before = correction->before[i];
        const Joint& after = correction->after[i];
        if (now[i].position == after.position) bones[i]->SetLocalPosition(before.position);
        if (now[i].rotation == after.rotation) bones[i]->SetLocalRotation(before.rotation);
    }
    correction.reset();
}

void Humanoid::OnEnable() {
    Roster<Humanoid>::Add(*this);
}

void Humanoid::OnDisable() {
    Roster<Humanoid>::Remove(*this);
}

Humanoid::Joints Humanoid::ReadJoints() const {
    Joints joints;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const Object& bone = *bones[i];
        joints[i] = {bone.LocalPosition(), bone.LocalRotation()};
    }
    return joints;
}

}  // namespace engine
