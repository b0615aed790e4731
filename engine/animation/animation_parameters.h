#pragma once

#include <vector>

#include "engine/animation/animation_id.h"

namespace engine {

// One test of a parameter. A bool counts as 0 or 1.
struct Condition {
    enum class Test { Triggered, Became, Equals, Above, Below };

    static Condition Trigger(AnimationId id) { return {id, Test::Triggered, 0}; }
    // True once each time the parameter takes the value; it waits to be used, as a trigger does.
    static Condition Became(AnimationId id, float value) { return {id, Test::Became, value}; }
    static Condition Equals(AnimationId id, float value) { return {id, Test::Equals, value}; }
    static Condition Above(AnimationId id, float value) { return {id, Test::Above, value}; }
    static Condition Below(AnimationId id, float value) { return {id, Test::Below, value}; }

    AnimationId parameter;
    Test test;
    float value;
};

// An animator's parameters. They need no declaring: one that was never set is 0.
class AnimationParameters {
public:
    float Get(AnimationId id) const;
    void Set(AnimationId id, float value);

    bool Holds(const Condition& condition) const;
    // Spends the trigger or the change that a condition tests.
    void Use(const Condition& condition);

private:
    struct Parameter {
        AnimationId id;
        float value = 0;
        bool changeIsUnused = true;
    };

    Parameter Read(AnimationId id) const;
    Parameter& Entry(AnimationId id);

    std::vector<Parameter> parameters;
};

}  // namespace engine
