#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

// Mono samples from -1 to 1, at kSampleRate.
struct AudioClip {
    std::vector<float> samples;

    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

// Plays a clip once. It keeps time by the engine's real clock, standing still while game time is held,
// so that it behaves the same with or without a sound device.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool playOnAwake = false;

    // From the start.
    void Play();
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    float Position() const { return static_cast<float>(position); }

    // Adds what it played in this frame to the samples, which cover the frame.
    void MixInto(std::span<float> samples) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool isPlaying = false;
    double position = 0;
    double positionBeforeFrame = 0;
};

}  // namespace engine
