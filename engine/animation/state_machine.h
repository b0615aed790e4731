#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_parameters.h"
#include "engine/animation/clip.h"

namespace engine {

inline constexpr float kDefaultFadeSeconds = 0.25f;

struct AnimationState {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    // A float parameter that shifts the clip by a share of its length.
    std::optional<AnimationId> cycleOffset = std::nullopt;
    // A second clip, played in step, and the float parameter that blends toward it from 0 to 1.
    std::shared_ptr<const Clip> blendClip = nullptr;
    AnimationId blendParameter = 0;
};

struct AnimationTransition {
    std::string from = "";  // empty: from any state
    std::string to = "";    // empty: to the start state
    std::vector<Condition> when = {};
    std::optional<float> exitTime = std::nullopt;  // not before this normalized time
    float fade = kDefaultFadeSeconds;
};

// A state and how far it has played: 1 is the end of its clip, and the count goes on from there.
struct Playback {
    AnimationState state;
    float normalizedTime = 0;
};

// The states and transitions of an animator. Naming a state that was never added throws.
class StateMachine {
public:
    // Replaces a state of the same name.
    AnimationState& Add(std::string name, Clip clip);
    void Add(AnimationTransition transition);

    const AnimationState& State(AnimationId name) const;
    AnimationState& NewestState();
    AnimationTransition& NewestTransition();

    // The first transition, in the order of adding, that may be taken now. Its triggers are spent.
    const AnimationTransition* TakeTransition(const Playback& playback,
                                              AnimationParameters& parameters) const;

private:
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

}  // namespace engine
