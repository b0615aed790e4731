/*
 * Moves the enabled animators on in the animation phase of each frame. Advance takes a transition,
 * steps the current state and the one fading out, moves the root, shows the pose and raises clip
 * events last. Progress is counted in plays of a state, which ClipSeconds turns into seconds for
 * poses, tracks and events alike.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/humanoid.h"
#include "engine/core/application.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"

namespace engine {
namespace {

class AnimationSystem : public Trackable {
public:
    AnimationSystem() { Application::OnPhase(FramePhase::Animation).Add(*this, &AnimationSystem::Advance); }

private:
    void Advance() {
        // The loop runs over a copy, because an event handler may enable or disable animators and
        // so change the roster.
        const std::vector<Animator*> animators = Roster<Animator>::All();
        for (Animator* animator : animators)
            if (animator->IsLive()) Guarded(animator, [&] { animator->Advance(Time::Delta()); });
    }
};

}  // namespace

void Animator::OnEnable() {
    RunState<AnimationSystem>();
    Roster<Animator>::Add(*this);
}

void Animator::OnDisable() {
    Roster<Animator>::Remove(*this);
}

void Animator::Play(AnimationId state, float fadeSeconds) {
    Enter(machine.State(state), fadeSeconds);
}

void Animator::Advance(float seconds) {
    if (!current) return;
    if (const AnimationTransition* transition = machine.TakeTransition(*current, parameters))
        Enter(machine.State(transition->to.empty() ? startState : transition->to), transition->fade);
    // Set after the transition, so that one taken in the very first frame is still entered without
    // a fade.
    hasAdvanced = true;

    seconds = std::max(0.0f, seconds * speed);
    // Measured after the transition, so that both times given to RaiseEvents belong to the same
    // clip. The state that is fading out raises no events.
    const float before = ClipSeconds(*current);
    Step(*current, seconds);
    if (fading) {
        Step(fading->playback, seconds);
        fading->elapsed += seconds;
        if (fading->elapsed >= fading->length) fading.reset();
    }
    if (applyRootMotion) MoveRoot(seconds);
    ShowPose();

    // A handler may change the state, so the clip is kept alive here.
    const std::shared_ptr<const Clip> clip = current->state.clip;
    RaiseEvents(*clip, before, ClipSeconds(*current));
}

// Makes the new state current at once. If the old one was itself still fading in, the blend on
// show is frozen: on the way from A to B, a change to C fades from that mixture, and the body does
// not jump to B first.
void Animator::Enter(const AnimationState& state, float fadeSeconds) {
    // What is chosen before the first frame is how the scene opens, so there is nothing to fade from.
    if (current && hasAdvanced && fadeSeconds > 0)
        fading = FadeOut{*current, fading ? BlendedPose() : std::nullopt, fadeSeconds};
    else
        fading.reset();
    // Replaced last, because the fade above is made from the old playback.
    current = Playback{state};
}

void Animator::RaiseEvents(const Clip& clip, float fromSeconds, float toSeconds) const {
    // Counts are compared, not times, so an event is also noticed when the clip loops within the
    // step. Passing it twice in one step raises it once.
    for (const ClipEvent& event : clip.events)
        if (clip.Occurrences(event, toSeconds) > clip.Occurrences(event, fromSeconds))
            onClipEvent.Raise(event.name);
}

void Animator::MoveRoot(float seconds) {
    Vec3 velocity = Velocity(current->state);
    if (fading) velocity = Lerp(Velocity(fading->playback.state), velocity, FadeShare());
    // Travel grows with the object: 1.4 a second for half a second at scale 0.5 is 0.35.
    if (velocity != Vec3(0)) GetObject().Translate(velocity * GetObject().WorldScale() * seconds);
}

void Animator::ShowPose() {
    if (!current) return;
    const auto applyTracks = [this](const Playback& playback, float share) {
        const Clip& clip = *playback.state.clip;
        for (const PropertyTrack& track : clip.tracks)
            track.Apply(GetObject(), clip.Playhead(ClipSeconds(playback)), share);
    };
    // The old tracks go first and in full, so that the new ones can be laid over them by their
    // share.
    if (fading) applyTracks(fading->playback, 1);
    applyTracks(*current, FadeShare());

    const std::optional<BodyPose> pose = BlendedPose();
    Humanoid* humanoid = pose ? GetObject().Find<Humanoid>() : nullptr;
    if (!humanoid || humanoid->isLimp) return;
    humanoid->TakeBackCorrections();
    humanoid->Show(ToPosture(*pose, humanoid->GetPhysique()));
    humanoid->expression = pose->face;
}

void Animator::Step(Playback& playback, float seconds) const {
    // Half a second at a state speed of 2 on a clip of 4 seconds adds 0.25 of a play.
    playback.normalizedTime += seconds * playback.state.speed / Length(playback.state);
}

float Animator::Length(const AnimationState& state) const {
    return state.blendClip ? Lerp(state.clip->length, state.blendClip->length, BlendShare(state))
                           : state.clip->length;
}

float Animator::ClipSeconds(const Playback& playback) const {
    const AnimationState& state = playback.state;
    // The offset is in plays too, and the result is not wrapped: 1.25 plays and an offset of 0.5
    // on a clip of 2 seconds give 3.5.
    return (playback.normalizedTime + (state.cycleOffset ? GetFloat(*state.cycleOffset) : 0)) *
           state.clip->length;
}

float Animator::BlendShare(const AnimationState& state) const {
    return Clamp01(GetFloat(state.blendParameter));
}

float Animator::FadeShare() const {
    return fading ? glm::smoothstep(0.0f, fading->length, fading->elapsed) : 1;
}

Vec3 Animator::Velocity(const AnimationState& state) const {
    const Vec3 velocity = state.clip->velocity;
    return (state.blendClip ? Lerp(velocity, state.blendClip->velocity, BlendShare(state)) : velocity) *
           state.speed;
}

std::optional<BodyPose> Animator::Pose(const Playback& playback) const {
    const AnimationState& state = playback.state;
    if (state.clip->frames.empty()) return std::nullopt;
    const float seconds = ClipSeconds(playback);
    const BodyPose pose = state.clip->PoseAfter(seconds);
    if (!state.blendClip) return pose;
    // Both clips are read at the same share of their lengths, which keeps their steps together:
    // 1.5 seconds into a clip of 2 is 0.75 into one of 1.
    return Blend(pose, state.blendClip->PoseAfter(seconds / state.clip->length * state.blendClip->length),
                 BlendShare(state));
}

std::optional<BodyPose> Animator::BlendedPose() const {
    const std::optional<BodyPose> pose = Pose(*current);
    if (!pose || !fading) return pose;
    const std::optional<BodyPose> old = fading->frozen ? fading->frozen : Pose(fading->playback);
    // An old state without body frames has nothing to blend from, so the new pose shows in full at
    // once.
    return old ? Blend(*old, *pose, FadeShare()) : *pose;
}

}  // namespace engine
