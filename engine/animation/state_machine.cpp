/*
 * Holds an animator's states and transitions and picks the transition to take for the current
 * playback. The pick tests a transition's conditions without changing the parameters, and spends
 * them only once that transition has won. The references and pointers handed out point into
 * vectors, so a later Add may invalidate them.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

bool IsOpen(const AnimationTransition& transition, const Playback& playback,
            const AnimationParameters& parameters) {
    if (!transition.from.empty() && transition.from != playback.state.name) return false;
    // The time counts on past 1, so an exit time of 0.9 shuts the transition at 0.85 and leaves it
    // open at 0.9 and at 1.3.
    if (transition.exitTime && playback.normalizedTime < *transition.exitTime) return false;
    // An empty list of conditions counts as met.
    return std::ranges::all_of(transition.when,
                               [&](const Condition& condition) { return parameters.Holds(condition); });
}

}  // namespace

AnimationState& StateMachine::Add(std::string name, Clip clip) {
    // The negated comparison also refuses NaN, which "length <= 0" would let through.
    if (!(clip.length > 0)) throw std::invalid_argument("Give the clip of state '" + name + "' a length.");
    // The replacement goes to the back of the list, where NewestState finds it.
    std::erase_if(states, [&](const AnimationState& state) { return state.name == name; });
    return states.emplace_back(
        AnimationState{std::move(name), std::make_shared<const Clip>(std::move(clip))});
}

void StateMachine::Add(AnimationTransition transition) {
    transitions.push_back(std::move(transition));
}

const AnimationState& StateMachine::State(AnimationId name) const {
    for (const AnimationState& state : states)
        if (name == state.name) return state;
    std::string known;
    for (const AnimationState& state : states) known += " '" + state.name + "'";
    throw std::invalid_argument("The animator has no such state: declare it, or use one of" + known + ".");
}

AnimationState& StateMachine::NewestState() {
    if (states.empty()) throw std::logic_error("Declare a state before adjusting it.");
    return states.back();
}

AnimationTransition& StateMachine::NewestTransition() {
    if (transitions.empty()) throw std::logic_error("Declare a transition before adjusting it.");
    return transitions.back();
}

const AnimationTransition* StateMachine::TakeTransition(const Playback& playback,
                                                        AnimationParameters& parameters) const {
    for (const AnimationTransition& transition : transitions) {
        if (!IsOpen(transition, playback, parameters)) continue;
        // Reached only when all conditions hold, so a transition that stays shut leaves its
        // triggers to later ones.
        for (const Condition& condition : transition.when) parameters.Use(condition);
        return &transition;
    }
    return nullptr;
}

}  // namespace engine
