/*
 * Keeps parameters in a list that is searched by hash, and tests conditions against them. Holds
 * changes nothing; Use spends the trigger or the change afterwards. Reading an unknown parameter
 * stores nothing, while Set adds it.
 */
#include "engine/animation/animation_parameters.h"

namespace engine {

float AnimationParameters::Get(AnimationId id) const {
    return Read(id).value;
}

void AnimationParameters::Set(AnimationId id, float value) {
    Parameter& parameter = Entry(id);
    // A new value makes the change unused again, and a repeated one must not: setting 2, 2 and 3
    // makes two changes, not three.
    if (parameter.value != value) parameter = {id, value};
}

bool AnimationParameters::Holds(const Condition& condition) const {
    const Parameter parameter = Read(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Triggered: return parameter.value != 0;
        // A parameter that was never set reads as 0 with its change unused, so a test for becoming
        // 0 holds at first.
        case Condition::Test::Became: return parameter.changeIsUnused && parameter.value == condition.value;
        case Condition::Test::Equals: return parameter.value == condition.value;
        case Condition::Test::Above: return parameter.value > condition.value;
        case Condition::Test::Below: return parameter.value < condition.value;
    }
    return false;
}

void AnimationParameters::Use(const Condition& condition) {
    if (condition.test == Condition::Test::Triggered) Entry(condition.parameter).value = 0;
    if (condition.test == Condition::Test::Became) Entry(condition.parameter).changeIsUnused = false;
}

AnimationParameters::Parameter AnimationParameters::Read(AnimationId id) const {
    for (const Parameter& parameter : parameters)
        if (parameter.id == id) return parameter;
    return {id};
}

AnimationParameters::Parameter& AnimationParameters::Entry(AnimationId id) {
    for (Parameter& parameter : parameters)
        if (parameter.id == id) return parameter;
    return parameters.emplace_back(Parameter{id});
}

}  // namespace engine
