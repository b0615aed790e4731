/*
 * Moves an object by a repeating wave that one behaviour advances every frame in unscaled time.
 * The free functions add that behaviour and set its kind, amount and period.
 */
#include "content/art/widgets/idle_motion.h"

#include "engine/core/time.h"

namespace art {

using namespace engine;

namespace {

void AddMotion(Object& object, IdleMotion::Kind kind, float amount, float period) {
    auto& motion = object.Add<IdleMotion>();
    motion.kind = kind;
    motion.amount = amount;
    motion.period = period;
}

}  // namespace

void IdleMotion::Update() {
    // The phase stays between 0 and 1, so it loses no precision over time. `period` must not be
    // zero.
    phase = glm::fract(phase + Time::UnscaledDelta() / period);
    const float wave = amount * std::sin(glm::radians(360 * phase));
    switch (kind) {
        // Scale and turn are set outright, around one and zero, so values the object had before
        // are lost.
        case Kind::Pulse: GetObject().SetLocalScale(Vec3(1 + wave)); break;
        case Kind::Sway: GetObject().SetLocalEulerAngles({0, 0, wave}); break;
        case Kind::Spin: GetObject().SetLocalEulerAngles({0, 0, amount * phase}); break;
        case Kind::Bob:
            // Adds only the change since the last frame, which keeps the object's own position: a
            // wave going from 3 to 4 lifts it by 1.
            GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(0, wave - appliedHeight, 0));
            appliedHeight = wave;
            break;
    }
}

void Pulse(Object& object, float share, float period) {
    AddMotion(object, IdleMotion::Kind::Pulse, share, period);
}

void Bob(Object& object, float height, float period) {
    AddMotion(object, IdleMotion::Kind::Bob, height, period);
}

void Sway(Object& object, float degrees, float period) {
    AddMotion(object, IdleMotion::Kind::Sway, degrees, period);
}

void Spin(Object& object, float secondsPerTurn) {
    AddMotion(object, IdleMotion::Kind::Spin, -360, secondsPerTurn);
}

}  // namespace art
