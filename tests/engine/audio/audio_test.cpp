/*
 * Plays a one-second sound with no audio device, moving time on by steps and mixing by hand.
 */
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

using Audio = EngineTest;

TEST_F(Audio, ASourceKeepsTimeWithoutASoundDevice) {
    // Set ahead of the speaker, since SDL reads it when audio starts.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const Speaker speaker;
    auto& source = scene.Create("Jingle").Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{std::vector<float>(kSampleRate, 0.5f)});
    source.volume = 0.5f;
    source.Play();
    Wait(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    std::vector<float> mixed(4, 0.1f);
    source.MixInto(mixed);
    // Mixing adds to what is there: 0.1 + 0.5 * 0.5 = 0.35.
    EXPECT_FLOAT_EQ(mixed.back(), 0.35f);
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Take(LogLevel::Warning, "runs silent"), 1);
}

}  // namespace
