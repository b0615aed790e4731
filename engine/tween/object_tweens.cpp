/*
 * Builds tweens that move, scale, turn and shake an object. The public functions pick a property,
 * a getter and setter pair in world or local space, and pass it to a shared builder. The builder
 * wraps it in closures that read the start value when the tween begins, not when it is made, and
 * then write a pose for each progress. The closures hold the object by reference, which works
 * because the object is also the tween's owner, and a tween stops playing once its owner is gone.
 */
#include "engine/tween/object_tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

// Lets one builder serve world position, local position and scale alike.
struct VectorProperty {
    Vec3 (*get)(const Object&);
    void (Transform::*set)(const Vec3&);
};

struct RotationProperty {
    const Quat& (Transform::*get)() const;
    void (Transform::*set)(const Quat&);
};

constexpr VectorProperty kPosition{[](const Object& object) { return object.Position(); },
                                   &Transform::SetPosition};
constexpr VectorProperty kLocalPosition{[](const Object& object) { return object.LocalPosition(); },
                                        &Transform::SetLocalPosition};
constexpr VectorProperty kScale{[](const Object& object) { return object.LocalScale(); },
                                &Transform::SetLocalScale};
constexpr RotationProperty kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr RotationProperty kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

Tween TweenVector(Object& object, VectorProperty property, const Vec3& end, float seconds) {
    const auto get = [&object, property] { return property.get(object); };
    const auto set = [&object, property](const Vec3& value) { (object.*property.set)(value); };
    return TweenValue(object, get, set, end, seconds).Target(object);
}

Tween TweenCoordinate(Object& object, VectorProperty property, Axis axis, float end, float seconds) {
    const auto index = static_cast<int>(axis);
    const auto get = [&object, property, index] { return property.get(object)[index]; };
    const auto set = [&object, property, index](float value) {
        // Reads the whole vector anew for each write, so that tweens on the other axes, or code
        // that sets them, keep their effect.
        Vec3 vector = property.get(object);
        vector[index] = value;
        (object.*property.set)(vector);
    };
    return TweenValue(object, get, set, end, seconds).Target(object);
}

Vec3 TurnBetween(const Vec3& from, const Vec3& to, RotateMode mode) {
    // From 350 to 10 degrees, this gives -340, where the short way below gives 20.
    if (mode == RotateMode::Beyond360) return to - from;
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

Tween TweenEuler(Object& object, RotationProperty property, const Vec3& degrees, float seconds,
                 RotateMode mode) {
    const auto begin = [&object, property, degrees, mode](bool isRelative) -> TweenApplier {
        const Quat start = (object.*property.get)();
        // Here the angles are a turn in any case, so isRelative makes no difference. Multiplying
        // on the right applies them about the object's own axes.
        if (mode == RotateMode::AddOwnAxes) {
            return [=, &object](float progress) {
                (object.*property.set)(start * FromEuler(degrees * progress));
            };
        }
        const Vec3 from = ToEuler(start);
        const Vec3 turn = isRelative ? degrees : TurnBetween(from, degrees, mode);
        // Interpolates angles rather than quaternions, since a quaternion can't tell a turn of 360
        // degrees from none. A relative turn skips TurnBetween and so keeps its full size in both
        // modes.
        return [=, &object](float progress) { (object.*property.set)(FromEuler(from + turn * progress)); };
    };
    return TweenCustom(object, seconds, begin).Target(object);
}

Tween TweenArc(Object& object, RotationProperty property, const Quat& end, float seconds) {
    const auto begin = [&object, property, end](bool isRelative) -> TweenApplier {
        const Quat from = (object.*property.get)();
        // A relative end is a turn about the object's own axes. Slerp still takes the short arc to
        // it, so a relative 270 degrees plays as 90 the other way.
        const Quat to = isRelative ? from * end : end;
        return [=, &object](float progress) {
            (object.*property.set)(glm::normalize(glm::slerp(from, to, progress)));
        };
    };
    return TweenCustom(object, seconds, begin).Target(object);
}

// The turning points of a shake as Euler offsets, starting and ending at rest.
std::vector<Vec3> SwingsOf(const Shake& shake, float seconds) {
    constexpr int kFewestSwings = 2;
    // The fraction is cut off: a vibrato of 10 over 0.55 seconds makes 5 swings, which with the
    // rest at both ends gives 7 points.
    const int count = std::max(kFewestSwings, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    RandomStream random = Random::NewStream();
    float heading = random.Range(0.0f, 360.0f);
    std::vector<Vec3> swings{Vec3{0}};
    for (int swing = 0; swing < count; ++swing) {
        // With 5 swings, the strength falls through 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = shake.fadesOut ? 1 - static_cast<float>(swing) / static_cast<float>(count) : 1.0f;
        const float tilt = random.Range(-shake.randomness, shake.randomness);
        // The components of the turned and scaled direction serve as Euler angles, not as a
        // position.
        swings.push_back(FromEuler({0, tilt, heading}) * kRight * shake.strength * fade);
        // Without randomness, successive swings go in exactly opposite directions.
        heading += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

}  // namespace

Tween TweenMove(Object& object, const Vec3& end, float seconds) {
    return TweenVector(object, kPosition, end, seconds);
}

Tween TweenLocalMove(Object& object, const Vec3& end, float seconds) {
    return TweenVector(object, kLocalPosition, end, seconds);
}

Tween TweenMove(Object& object, Axis axis, float end, float seconds) {
    return TweenCoordinate(object, kPosition, axis, end, seconds);
}

Tween TweenLocalMove(Object& object, Axis axis, float end, float seconds) {
    return TweenCoordinate(object, kLocalPosition, axis, end, seconds);
}

Tween TweenScale(Object& object, const Vec3& end, float seconds) {
    return TweenVector(object, kScale, end, seconds);
}

Tween TweenScale(Object& object, float end, float seconds) {
    return TweenScale(object, Vec3{end}, seconds);
}

Tween TweenScale(Object& object, Axis axis, float end, float seconds) {
    return TweenCoordinate(object, kScale, axis, end, seconds);
}

Tween TweenRotate(Object& object, const Vec3& degrees, float seconds, RotateMode mode) {
    return TweenEuler(object, kRotation, degrees, seconds, mode);
}

Tween TweenLocalRotate(Object& object, const Vec3& degrees, float seconds, RotateMode mode) {
    return TweenEuler(object, kLocalRotation, degrees, seconds, mode);
}

Tween TweenRotateTo(Object& object, const Quat& end, float seconds) {
    return TweenArc(object, kRotation, end, seconds);
}

Tween TweenLocalRotateTo(Object& object, const Quat& end, float seconds) {
    return TweenArc(object, kLocalRotation, end, seconds);
}

Tween TweenShakeRotation(Object& object, float seconds, const Shake& shake) {
    // The swings are drawn here, when the tween is made, so its loops all repeat the same shake.
    // The start rotation is read later, when the tween begins.
    const auto begin = [&object, swings = SwingsOf(shake, seconds)](bool) -> TweenApplier {
        return [&object, swings, start = object.LocalRotation()](float progress) {
            // Progress can leave 0 to 1 with an overshooting ease or incremental loops; the clamp
            // keeps the index within the list.
            const float place = Clamp01(progress) * static_cast<float>(swings.size() - 1);
            // At progress 1, place is the last point, which has no successor. Stopping one short
            // makes it the end of the last stretch, with a fraction of 1.
            const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
            const float fraction = Eased(Ease::InOutSine, place - static_cast<float>(from));
            object.SetLocalRotation(start * FromEuler(Lerp(swings[from], swings[from + 1], fraction)));
        };
    };
    // The default ease would crowd the swings together at the start. The easing within each
    // stretch already slows the motion at its turning points.
    return TweenCustom(object, seconds, begin).Ease(Ease::Linear).Target(object);
}

}  // namespace engine
