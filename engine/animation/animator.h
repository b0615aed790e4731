#pragma once

#include <optional>
#include <string>

#include "engine/animation/state_machine.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

// Plays clips on its object (on its Humanoid, if it has one) as a state machine says:
//
//     animator.Start("Idle", clips::Idle())
//         .OnTrigger("win", clips::Cheer())
//         .OnTrigger("flirt", "Blow_Kiss", clips::BlowKiss()).Then("Idle");
//
// It takes one transition a frame. From the moment a cross-fade begins, the new state is the current one.
// A disabled animator stands still and leaves its pose as it is.
class Animator : public Behaviour {
public:
    // --- Declaring. A state that is given no name is named as its parameter.

    // The state to begin in, shown at once. A later call takes the place of an earlier one.
    Animator& Start(std::string state, Clip clip);
    // A state that only Play or a transition leads to.
    Animator& State(std::string state, Clip clip);

    // From any state when the trigger is set.
    Animator& OnTrigger(const std::string& trigger, Clip clip);
    Animator& OnTrigger(AnimationId trigger, std::string state, Clip clip);
    Animator& OnTrigger(AnimationId trigger, std::string state);
    // From any state each time the integer takes the value; the state is named like "idle2".
    Animator& OnInteger(const std::string& parameter, int value, Clip clip);
    // From any state each time the bool turns true, and back to the start state when it is false.
    Animator& WhileBool(const std::string& parameter, Clip clip);
    Animator& WhileBool(AnimationId parameter, std::string state, Clip clip);
    // When the newest state has played once, on to another.
    Animator& Then(std::string state);
    Animator& Then(std::string state, Clip clip);
    // Anything else: {.from = "Jump", .to = "Land", .when = {Condition::Trigger("hit")}, .exitTime = 0.8f}.
    Animator& Transition(AnimationTransition transition);

    // These adjust the newest transition or state.
    Animator& Fade(float seconds);
    Animator& AtSpeed(float stateSpeed);
    Animator& CycleOffset(AnimationId floatParameter);
    Animator& BlendToward(AnimationId floatParameter, Clip clip);

    // --- Playing.

    // A trigger stays set until a transition uses it; one that no transition tests does nothing.
    void SetTrigger(AnimationId trigger) { parameters.Set(trigger, 1); }
    void SetBool(AnimationId parameter, bool value) { parameters.Set(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(AnimationId parameter, int value) {
        parameters.Set(parameter, static_cast<float>(value));
    }
    void SetFloat(AnimationId parameter, float value) { parameters.Set(parameter, value); }
    bool GetBool(AnimationId parameter) const { return parameters.Get(parameter) != 0; }
    int GetInteger(AnimationId parameter) const { return static_cast<int>(parameters.Get(parameter)); }
    float GetFloat(AnimationId parameter) const { return parameters.Get(parameter); }

    // Enters a state from its beginning. Throws if there is no such state.
    void Play(AnimationId state, float fadeSeconds = kDefaultFadeSeconds);

    bool IsIn(AnimationId state) const { return current && state == current->state.name; }
    std::string StateName() const { return current ? current->state.name : ""; }
    // 1 when the state's clip has played once; it keeps growing after that.
    float NormalizedTime() const { return current ? current->normalizedTime : 0; }

    // Plays for so long and shows the result. The engine calls it once a frame.
    void Advance(float seconds);

    float speed = 1;
    // Whether a clip that travels, such as a walk, moves the object.
    bool applyRootMotion = false;
    Event<const std::string&> onClipEvent;

private:
    // The state that is fading out; `frozen` stands in for it when it was itself still fading in.
    struct FadeOut {
        Playback playback;
        std::optional<BodyPose> frozen;
        float length;
        float elapsed = 0;
    };

    void OnEnable() override;
    void Start() override { ShowPose(); }
    void OnDisable() override;

    Animator& RefreshCurrentState();
    void Enter(const AnimationState& state, float fadeSeconds);
    void RaiseEvents(const Clip& clip, float fromSeconds, float toSeconds) const;
    void MoveRoot(float seconds);
    void ShowPose();
    void Step(Playback& playback, float seconds) const;
    float Length(const AnimationState& state) const;
    float ClipSeconds(const Playback& playback) const;
    float BlendShare(const AnimationState& state) const;
    float FadeShare() const;
    Vec3 Velocity(const AnimationState& state) const;
    std::optional<BodyPose> Pose(const Playback& playback) const;
    std::optional<BodyPose> BlendedPose() const;

    StateMachine machine;
    AnimationParameters parameters;
    std::string startState;
    std::optional<Playback> current;
    std::optional<FadeOut> fading;
    bool hasAdvanced = false;
};

}  // namespace engine
