/*
 * Makes new clips out of finished ones: seated or walking versions, mirrored, retimed or cut ones.
 * Seated() and Walking() share Layered(), which puts the upper body of one pose on the legs of
 * another. The clip passed in stays as it was, since each function works on a copy or samples a
 * new one.
 */
#include <algorithm>
#include <cmath>

#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

using engine::ArmPose;
using engine::BodyPose;

namespace {

// 1 for an arm that hangs at the side with nothing to do.
float Idleness(const ArmPose& arm) {
    // The product is how far the hand is below the shoulder. At ease that is 1.29 - 0.812 = 0.478,
    // which gives 1; a drop of 0.41 gives 0.5, and a raised arm 0. The direction must not be zero.
    return glm::smoothstep(0.36f, 0.46f, -glm::normalize(arm.direction).y * arm.reach);
}

// The legs and hips of one pose under the back, head and face of another.
BodyPose Layered(const BodyPose& upper, const BodyPose& lower) {
    BodyPose pose = lower;
    // The upper pose's hips are not used, so their turn goes into the back, with the first
    // component halved: (10, 20, 0) adds (5, 20, 0).
    pose.back += upper.back + upper.hips * Vec3(0.5f, 1, 1);
    pose.head += upper.head;
    pose.face = upper.face;
    // Each arm is judged by itself, so one can gesture while the other follows the lower pose.
    for (std::size_t side = 0; side < pose.arms.size(); ++side)
        pose.arms[side] = Blend(upper, lower, Idleness(upper.arms[side])).arms[side];
    return pose;
}

}  // namespace

Clip Seated(const Clip& upperBody) {
    const BodyPose sitting = Sitting().ToBodyPose();
    Clip clip = upperBody;
    clip.velocity = Vec3(0);
    for (BodyPose& frame : clip.frames) frame = Layered(frame, sitting);
    return clip;
}

Clip Walking(const Clip& upperBody, const Clip& gait) {
    // The upper body's loop is stretched to a whole number of strides, so that both repeat together.
    const float intro = upperBody.loopStart.value_or(upperBody.length);
    const float upperLoop = upperBody.length - intro;
    // A loop of 2.6 over strides of 1 becomes 3, and one of 0.4 becomes 1, never 0. Without a loop
    // `upperLoop` is 0: one stride repeats while upperTime() stays at the last pose.
    const float loop = std::max(1.0f, std::round(upperLoop / gait.length)) * gait.length;
    const auto upperTime = [&](float time) {
        return time < intro ? time : intro + (time - intro) * upperLoop / loop;
    };

    Clip clip = Sampled(intro + loop, [&](float time) {
        return Layered(upperBody.PoseAfter(upperTime(time)), gait.PoseAfter(time));
    });
    clip.loopStart = intro;
    clip.velocity = gait.velocity;
    clip.events = upperBody.events;
    for (engine::ClipEvent& event : clip.events)
        if (event.time > intro) event.time = intro + (event.time - intro) * loop / upperLoop;
    return clip;
}

Clip Mirrored(Clip clip) {
    for (BodyPose& frame : clip.frames) frame = engine::Mirrored(frame);
    clip.velocity.x = -clip.velocity.x;
    return clip;
}

Clip WithFace(Clip clip, const Expression& face) {
    for (BodyPose& frame : clip.frames) frame.face = face;
    return clip;
}

Clip Lasting(float seconds, Clip clip) {
    const float stretch = seconds / clip.length;
    clip.length = seconds;
    // Keeps the distance covered: 2 per second for 1 second becomes 1 per second for 2.
    clip.velocity /= stretch;
    if (clip.loopStart) *clip.loopStart *= stretch;
    for (engine::ClipEvent& event : clip.events) event.time *= stretch;
    for (engine::PropertyTrack& track : clip.tracks)
        for (engine::PropertyTrack::Key& key : track.keys) key.time *= stretch;
    return clip;
}

Clip FirstSeconds(float seconds, const Clip& clip) {
    Clip beginning = Sampled(seconds, [&](float time) { return clip.PoseAfter(time); });
    beginning.velocity = clip.velocity;
    beginning.events = clip.events;
    // An event exactly at `seconds` is kept.
    std::erase_if(beginning.events, [&](const engine::ClipEvent& event) { return event.time > seconds; });
    return beginning;
}

Clip Looping(Clip clip) {
    clip.loopStart = 0;
    return clip;
}

}  // namespace art::clips
