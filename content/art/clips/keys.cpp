/*
 * Turns timed key poses into evenly spaced frames. The builder methods append keys, and Once,
 * Repeat or Rest then bakes them: Slopes finds each key's speeds, and Sampled asks for a pose at
 * rising times, blended between the two keys around each. Repeat also closes the loop and adds
 * breathing after baking. Key times must keep rising, since both slopes and blending divide by the
 * gap between keys.
 */
#include "content/art/clips/keys.h"

#include <algorithm>
#include <cmath>

namespace art::clips {

using engine::BodyPose;
using Channels = BodyPose::Channels;

namespace {

constexpr float kFramesPerSecond = 60;
// Steps of zero or negative length are raised to this, so no gap between keys is zero.
constexpr float kShortestStep = 0.001f;
constexpr float kBreathSeconds = 3.2f;
constexpr float kShortestBreathingLoop = 2;
// Trailing parts run on the body's progress between two keys raised to this power.
constexpr float kTrail = 1.35f;
// The height of a step for each metre of its length.
constexpr float kStepLift = 0.2f;
constexpr float kHighestStep = 0.06f;

// The way from one key to the next, with each channel's slope per second at both ends.
struct Span {
    const Channels& from;
    const Channels& to;
    const Channels& leaving;
    const Channels& arriving;
    float seconds;
    Pace pace;
};

// Runs from 0 to 1 exactly, peaking about 5 percent too far near t = 0.7. The power of 1.3 makes
// it start from rest.
float Overshooting(float t) {
    constexpr float kOvershoot = 1.2f;
    const float left = std::pow(t, 1.3f) - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

BodyPose PoseAlong(const Span& span, float t) {
    const bool flows = span.pace == Pace::Flow;
    const float share = flows ? t * t * (3 - 2 * t) : span.pace == Pace::Snap ? Overshooting(t) : t * t;
    // Slopes are per second and t runs from 0 to 1, so they are scaled by the span's length. Snap
    // and Strike ignore them.
    const float leaving = flows ? t * (1 - t) * (1 - t) * span.seconds : 0;
    const float arriving = flows ? t * t * (t - 1) * span.seconds : 0;
    Channels channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i] = std::lerp(span.from[i], span.to[i], share) + span.leaving[i] * leaving +
                      span.arriving[i] * arriving;
    }
    return BodyPose::FromChannels(channels);
}

// A foot that is on the floor at both keys steps from one place to the other instead of sliding.
void LiftSteppingFeet(BodyPose& pose, const Span& span, float t) {
    const BodyPose from = BodyPose::FromChannels(span.from);
    const BodyPose to = BodyPose::FromChannels(span.to);
    for (std::size_t side = 0; side < pose.legs.size(); ++side) {
        const Vec3 start = from.legs[side].ankle;
        const Vec3 end = to.legs[side].ankle;
        // A foot raised at either key is left to the pose itself.
        if (std::max(start.y, end.y) > engine::kAnkleHeight) continue;
        // The arc peaks halfway and is zero at both keys. A step of 0.1 rises 0.02; from 0.3 on,
        // the cap holds.
        pose.legs[side].ankle.y +=
            std::min(glm::distance(start, end) * kStepLift, kHighestStep) * 4 * t * (1 - t);
    }
}

BodyPose TrailingPoseAlong(const Span& span, float t) {
    BodyPose pose = PoseAlong(span, t);
    LiftSteppingFeet(pose, span, t);
    // Halfway, the late pose is at 0.5 to the power 1.35, about 0.39. Both agree at 0 and 1, so
    // the keys themselves are met exactly.
    const BodyPose late = PoseAlong(span, std::pow(t, kTrail));
    pose.head = late.head;
    for (std::size_t side = 0; side < pose.arms.size(); ++side) pose.arms[side].wrist = late.arms[side].wrist;
    return pose;
}

// Adds a whole number of breaths to a clip's loop.
void Breathe(Clip& clip) {
    // Needs loopStart to be set, so Repeat sets it first.
    const float loopSeconds = clip.length - *clip.loopStart;
    if (loopSeconds < kShortestBreathingLoop) return;
    const float breaths = std::max(1.0f, std::round(loopSeconds / kBreathSeconds));
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        const float time = clip.length * static_cast<float>(i) / static_cast<float>(clip.frames.size() - 1);
        // The lead-in stays at zero breath, and whole cycles bring the loop's end back to zero as
        // well, so no jump shows at the seam.
        const float cycles = std::max(0.0f, time - *clip.loopStart) / loopSeconds * breaths;
        const float fullness = (1 - std::cos(cycles * 2 * engine::kPi)) / 2;
        BodyPose& frame = clip.frames[i];
        frame.back.x -= 2.2f * fullness;
        frame.head.x += 1.4f * fullness;
        for (engine::ArmPose& arm : frame.arms) arm.shrug += 0.006f * fullness;
    }
}

}  // namespace

Clip Sampled(float length, const std::function<BodyPose(float)>& poseAt) {
    Clip clip{.length = length};
    // Rounds up and counts both ends: 0.25 seconds gives 15 steps and 16 frames. At least one step
    // keeps the divisions by the step count valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * kFramesPerSecond)));
    for (int i = 0; i <= steps; ++i)
        clip.frames.push_back(poseAt(length * (static_cast<float>(i) / static_cast<float>(steps))));
    return clip;
}

Keys::Keys(const Pose& first) : keys{{0, first.ToBodyPose().ToChannels(), Pace::Flow}} {}

Keys& Keys::To(float seconds, const Pose& pose, Pace pace) {
    keys.push_back(
        {keys.back().time + std::max(seconds, kShortestStep), pose.ToBodyPose().ToChannels(), pace});
    return *this;
}

// Equal channels at both ends give zero slopes, so the pose truly stands still.
Keys& Keys::Hold(float seconds) {
    keys.push_back({keys.back().time + std::max(seconds, kShortestStep), keys.back().channels, Pace::Flow});
    return *this;
}

Keys& Keys::Alternate(int times, float secondsEach, const Pose& one, const Pose& other) {
    for (int i = 0; i < times; ++i) To(secondsEach, one).To(secondsEach, other);
    return *this;
}

// Takes the newest key's time, so call it right after the key it belongs to.
Keys& Keys::Event(std::string name) {
    events.push_back({keys.back().time, std::move(name)});
    return *this;
}

Keys& Keys::Loop() {
    loopKey = keys.size() - 1;
    return *this;
}

// A single key has no span to blend, so a copy is held for one second. A Loop mark has no effect
// here.
Clip Keys::Once() const {
    return keys.size() > 1 ? Bake(false) : Keys(*this).Hold(1).Bake(false);
}

// Appends a closing key with the loop key's pose, so it changes the builder.
Clip Keys::Repeat(float secondsBack) {
    Hold(secondsBack);
    keys.back().channels = keys[loopKey].channels;
    Clip clip = Bake(true);
    clip.loopStart = keys[loopKey].time;
    Breathe(clip);
    return clip;
}

// Moves the loop mark to the newest key, replacing an earlier one. The loop lasts exactly one
// breath.
Clip Keys::Rest() {
    return Loop().Repeat(kBreathSeconds);
}

// A channel's slope at a key is zero where it turns round or rests, so that it never swings past a key and
// planted feet stay planted.
Channels Keys::Slopes(std::size_t index, bool loops) const {
    const std::size_t last = keys.size() - 1;
    // The loop key and the closing key are one moment, so both take the slope in from the last
    // span and out from the loop's first.
    const bool isSeam = loops && (index == loopKey || index == last);
    const std::size_t into = isSeam ? last : index;
    const std::size_t outOf = isSeam ? loopKey : index;
    Channels slopes{};
    // The clip's open ends, and keys reached by Snap or Strike, start the next move from rest.
    if (into == 0 || outOf == last || keys[into].pace != Pace::Flow) return slopes;

    const auto slope = [this](std::size_t from, std::size_t channel) {
        return (keys[from + 1].channels[channel] - keys[from].channels[channel]) /
               (keys[from + 1].time - keys[from].time);
    };
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float before = slope(into - 1, i);
        const float after = slope(outOf, i);
        // The harmonic mean leans to the slower side: slopes of 1 and 3 give 1.5. Opposite signs
        // or a zero keep the slope at zero.
        if (before * after > 0) slopes[i] = 2 * before * after / (before + after);
    }
    return slopes;
}

Clip Keys::Bake(bool loops) const {
    std::vector<Channels> slopes;
    for (std::size_t i = 0; i < keys.size(); ++i) slopes.push_back(Slopes(i, loops));

    // Moves forward only, which relies on Sampled asking for times in rising order. There must be
    // at least two keys.
    std::size_t next = 1;
    Clip clip = Sampled(keys.back().time, [&](float time) {
        while (next + 1 < keys.size() && time > keys[next].time) ++next;
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        const Span span{from.channels, to.channels,         slopes[next - 1],
                        slopes[next],  to.time - from.time, to.pace};
        return TrailingPoseAlong(span, std::clamp((time - from.time) / span.seconds, 0.0f, 1.0f));
    });
    clip.events = events;
    return clip;
}

}  // namespace art::clips
