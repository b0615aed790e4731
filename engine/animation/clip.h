#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/body_pose.h"

namespace engine {

class Object;

// Keyframes for one property of a prop, eased in and out between keys.
struct PropertyTrack {
    enum class Property { Position, Rotation, Scale, BlendShape };
    struct Key {
        float time;
        Vec3 value;  // local; Euler angles for a rotation, and the weight in x for a blend shape
    };

    Property property = Property::Position;
    std::vector<Key> keys;   // in order of time
    std::string child = "";  // the name of a descendant of the animator's object; empty for that object
    int blendShape = 0;

    Vec3 Sample(float time) const;
    // Moves the property this share of the way to its value at the time. A missing child is skipped.
    void Apply(Object& root, float time, float share) const;
};

struct ClipEvent {
    float time;
    std::string name;
};

// A piece of movement for a person, for props, or for both. People's clips are made in content/art/clips.
struct Clip {
    float length = 1;
    // Past its end the clip repeats from this time. Without one it holds its last frame.
    std::optional<float> loopStart = std::nullopt;
    std::vector<BodyPose> frames = {};  // evenly spaced, the first at 0 and the last at `length`
    std::vector<PropertyTrack> tracks = {};
    std::vector<ClipEvent> events = {};
    Vec3 velocity{0};  // the root motion, in metres a second in the person's own space

    // Where in the clip one is after playing it for so long.
    float Playhead(float elapsed) const;
    BodyPose PoseAfter(float elapsed) const;
    // How often the event has come up in the time before `elapsed`.
    int Occurrences(const ClipEvent& event, float elapsed) const;
};

}  // namespace engine
