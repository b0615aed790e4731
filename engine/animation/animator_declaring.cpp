/*
 * Builds an animator's state machine through chained calls, most of which come down to adding a
 * state, a transition or both. The order of the chain matters: Then, AtSpeed, CycleOffset and
 * BlendToward act on the newest state, and Fade on the newest transition.
 */
#include "engine/animation/animator.h"

namespace engine {

Animator& Animator::Start(std::string state, Clip clip) {
    // Copied before the name is moved away in the next statement.
    startState = state;
    Enter(machine.Add(std::move(state), std::move(clip)), 0);
    ShowPose();
    return *this;
}

Animator& Animator::State(std::string state, Clip clip) {
    machine.Add(std::move(state), std::move(clip));
    return *this;
}

Animator& Animator::OnTrigger(const std::string& trigger, Clip clip) {
    return OnTrigger(trigger, trigger, std::move(clip));
}

Animator& Animator::OnTrigger(AnimationId trigger, std::string state, Clip clip) {
    return State(state, std::move(clip)).OnTrigger(trigger, state);
}

Animator& Animator::OnTrigger(AnimationId trigger, std::string state) {
    return Transition({.to = std::move(state), .when = {Condition::Trigger(trigger)}});
}

Animator& Animator::OnInteger(const std::string& parameter, int value, Clip clip) {
    const std::string state = parameter + std::to_string(value);
    State(state, std::move(clip));
    return Transition({.to = state, .when = {Condition::Became(parameter, static_cast<float>(value))}});
}

Animator& Animator::WhileBool(const std::string& parameter, Clip clip) {
    return WhileBool(parameter, parameter, std::move(clip));
}

Animator& Animator::WhileBool(AnimationId parameter, std::string state, Clip clip) {
    State(state, std::move(clip));
    // With no `to`, this leads to the start state, which is looked up when the transition is
    // taken, so Start may be called later. It is added before the way in, so a Fade that follows
    // WhileBool adjusts the way in alone.
    Transition({.from = state, .when = {Condition::Equals(parameter, 0)}});
    return Transition({.to = state, .when = {Condition::Became(parameter, 1)}});
}

Animator& Animator::Then(std::string state) {
    // Starts from the state added last, which is not the one just named if OnTrigger was called
    // without a clip.
    return Transition({.from = machine.NewestState().name, .to = std::move(state), .exitTime = 1.0f});
}

Animator& Animator::Then(std::string state, Clip clip) {
    // The transition has to be added while the old state is still the newest. Afterwards the new
    // one is, so a further Then carries on from it.
    return Then(state).State(state, std::move(clip));
}

Animator& Animator::Transition(AnimationTransition transition) {
    machine.Add(std::move(transition));
    return *this;
}

Animator& Animator::Fade(float seconds) {
    machine.NewestTransition().fade = seconds;
    return *this;
}

Animator& Animator::AtSpeed(float stateSpeed) {
    machine.NewestState().speed = stateSpeed;
    return RefreshCurrentState();
}

Animator& Animator::CycleOffset(AnimationId floatParameter) {
    machine.NewestState().cycleOffset = floatParameter;
    return RefreshCurrentState();
}

Animator& Animator::BlendToward(AnimationId floatParameter, Clip clip) {
    AnimationState& state = machine.NewestState();
    state.blendParameter = floatParameter;
    state.blendClip = std::make_shared<const Clip>(std::move(clip));
    return RefreshCurrentState();
}

Animator& Animator::RefreshCurrentState() {
    // The playback holds its own copy of the state, so an adjustment made after Start reaches it
    // only through this. Its progress is kept.
    if (current) current->state = machine.State(current->state.name);
    return *this;
}

}  // namespace engine
