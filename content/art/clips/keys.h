#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/art/clips/pose.h"
#include "engine/animation/clip.h"

namespace art::clips {

using engine::Clip;

// How a key pose is reached.
enum class Pace {
    Flow,    // smoothly, passing through the key if the movement goes on beyond it
    Snap,    // fast, a little too far, and back
    Strike,  // faster and faster, as a blow or a fall lands
};

// Makes a clip from key poses. The head and wrists trail the body, and feet step, by themselves.
//
//     const Pose up = Pose().Right({.at = {0.4f, 1.5f, 0.1f}}).Face(kHappy);
//     return Keys(Pose()).To(0.3f, up, Pace::Snap).Loop().To(0.2f, up.Head(0, 0, 8)).Repeat(0.2f);
class Keys {
public:
    explicit Keys(const Pose& first);

    // Reaches the pose so many seconds after the key before it.
    Keys& To(float seconds, const Pose& pose, Pace pace = Pace::Flow);
    Keys& Hold(float seconds);
    // Goes to one pose and then the other, so many times.
    Keys& Alternate(int times, float secondsEach, const Pose& one, const Pose& other);
    // Raises the animator's clip event at the newest key.
    Keys& Event(std::string name);
    // Marks the newest key as the one that Repeat returns to; otherwise that is the first.
    Keys& Loop();

    // Ends the clip: it holds its last pose, returns to the loop's key for ever, or stays and breathes.
    Clip Once() const;
    Clip Repeat(float secondsBack);
    Clip Rest();

private:
    struct Key {
        float time;
        engine::BodyPose::Channels channels;
        Pace pace;
    };

    Clip Bake(bool loops) const;
    engine::BodyPose::Channels Slopes(std::size_t index, bool loops) const;

    std::vector<Key> keys;
    std::vector<engine::ClipEvent> events;
    std::size_t loopKey = 0;
};

// A clip whose pose is a function of the time in seconds.
Clip Sampled(float length, const std::function<engine::BodyPose(float)>& poseAt);

}  // namespace art::clips
