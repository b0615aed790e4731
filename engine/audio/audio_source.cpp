/*
 * Moves a clip's play position on once a frame and mixes in the stretch between the last two
 * positions. MixInto therefore has to run after that frame's LateUpdate.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/roster.h"

namespace engine {

void AudioSource::Play() {
    position = positionBeforeFrame = 0;
    isPlaying = clip != nullptr && IsLive();
}

void AudioSource::MixInto(std::span<float> samples) const {
    if (!clip || position == positionBeforeFrame) return;
    // The added half rounds to the nearest sample instead of down.
    const auto first = static_cast<std::size_t>(positionBeforeFrame * kSampleRate + 0.5);
    for (std::size_t index = 0; index < samples.size() && first + index < clip->samples.size(); ++index) {
        samples[index] += clip->samples[first + index] * volume;
    }
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Remove(*this);
    Stop();
}

void AudioSource::LateUpdate() {
    // Set before the early return, so that a stopped or held source covers an empty stretch and
    // adds nothing to the mix.
    positionBeforeFrame = position;
    if (!isPlaying || Time::IsHeld()) return;
    position += Time::UnscaledDelta();
    isPlaying = clip && position < clip->Length();
}

}  // namespace engine
