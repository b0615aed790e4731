/*
 * Feeds the sound device once a frame, in the audio phase. PlayFrame opens the device when it
 * first finds a playing source, sums the sources into one mono buffer and queues that behind
 * whatever the device has yet to play.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

// The silence queued ahead of a sound, so that one slow frame does not make a gap in it.
constexpr std::size_t kLeadSamples = kSampleRate / 15;
// At 44,100 samples a second, about 12 ms of sound.
constexpr Uint16 kDeviceBufferSamples = 512;

// SDL copies the samples, so the vector may go once this returns. It counts in bytes, not samples.
void Queue(SDL_AudioDeviceID device, const std::vector<float>& samples) {
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

}  // namespace

Speaker::Speaker() {
    Application::OnPhase(FramePhase::Audio).Add(*this, &Speaker::PlayFrame);
}

Speaker::~Speaker() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::PlayFrame() {
    const auto& sources = Roster<AudioSource>::All();
    if (std::none_of(sources.begin(), sources.end(),
                     [](const AudioSource* each) { return each->IsPlaying(); }))
        return;
    if (!hasTriedToOpen) OpenDevice();
    if (device == 0) return;

    // An empty queue means that sound is starting or has run dry. The lead is 44100 / 15 = 2940
    // zeros, about 67 ms.
    if (SDL_GetQueuedAudioSize(device) == 0) Queue(device, std::vector<float>(kLeadSamples));
    // Starts as zeros for the sources to add to; a frame of 1/60 s takes 735 samples.
    std::vector<float> samples(static_cast<std::size_t>(std::lround(Time::UnscaledDelta() * kSampleRate)));
    for (const AudioSource* source : sources) source->MixInto(samples);
    Queue(device, samples);
}

void Speaker::OpenDevice() {
    // Set before the attempt, so that a failure is not repeated every frame.
    hasTriedToOpen = true;
    const SDL_AudioSpec format{
        .freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kDeviceBufferSamples};
    // Queueing needs a device without a callback. As no changes of format are allowed, SDL
    // converts to what the hardware takes.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("There is no sound device, so the game runs silent: {}", SDL_GetError());
        return;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
}

}  // namespace engine
