#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

// Tweens of an object's pose. The object is their owner and their target.
namespace engine {

enum class Axis { X, Y, Z };

enum class RotateMode {
    Shortest,    // each Euler angle takes the short way to its end value; a relative turn is made in full
    Beyond360,   // each Euler angle runs to its end value, however many turns that is
    AddOwnAxes,  // turns by the given angles about the object's own axes
};

Tween TweenMove(Object& object, const Vec3& end, float seconds);
Tween TweenLocalMove(Object& object, const Vec3& end, float seconds);
// These leave the other two coordinates to others.
Tween TweenMove(Object& object, Axis axis, float end, float seconds);
Tween TweenLocalMove(Object& object, Axis axis, float end, float seconds);

Tween TweenScale(Object& object, const Vec3& end, float seconds);
Tween TweenScale(Object& object, float end, float seconds);
Tween TweenScale(Object& object, Axis axis, float end, float seconds);

Tween TweenRotate(Object& object, const Vec3& degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Object& object, const Vec3& degrees, float seconds,
                       RotateMode mode = RotateMode::Shortest);
// Along the shortest arc.
Tween TweenRotateTo(Object& object, const Quat& end, float seconds);
Tween TweenLocalRotateTo(Object& object, const Quat& end, float seconds);

struct Shake {
    float strength = 90;    // the widest swing, in degrees
    int vibrato = 10;       // swings a second
    float randomness = 90;  // by how many degrees a swing may miss the opposite of the last
    bool fadesOut = true;
};

// Ends at the rotation that it began with.
Tween TweenShakeRotation(Object& object, float seconds, const Shake& shake);

}  // namespace engine
