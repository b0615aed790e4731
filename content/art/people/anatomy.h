#pragma once

#include "content/art/people/look.h"
#include "content/art/shapes/curves.h"

namespace art {

// Heads, hair and hats are modelled about the middle of the skull, a little smaller than life.
inline const Vec3 kHeadCentre{0, 1.612f, .012f};
inline constexpr float kHeadScale = 1.06f;
inline Vec3 ToHeadSpace(Vec3 point) {
    return (point - kHeadCentre) / kHeadScale;
}
Mat4 FromHeadSpace();

// The bare body in the skeleton's rest pose, as signed distances. Limbs answer for both sides.
class Anatomy {
public:
    static constexpr float kArmLength = .5f;

    explicit Anatomy(Figure figure);

    float Torso(Vec3 point) const;
    float Arm(Vec3 point) const;
    float Hand(Vec3 point) const;
    float Leg(Vec3 point) const;
    float Neck(Vec3 point) const;
    float Skull(Vec3 point) const;
    float TorsoAndArms(Vec3 point) const;
    float UpperBody(Vec3 point) const;

    // How far down the arm a point lies, in metres from the shoulder.
    float AlongArm(Vec3 point) const;
    // The middle of the +x arm, that far from the shoulder.
    Vec3 OnArm(float along) const { return shoulder + armDirection * along; }
    // x runs from the wrist to the fingertips, y out of the palm and z towards the thumb.
    Vec3 ToHandSpace(Vec3 point) const;

    const bool isWoman;

private:
    Vec3 shoulder;
    Vec3 armDirection;
    Vec3 hip;
    Vec3 ankle;
    float handScale;
};

}  // namespace art
