#pragma once

#include <map>

#include "content/scenes/stage.h"

namespace content {

// What a person does in one mood.
struct Beat {
    Clip clip;
    // Said in a balloon. Optional, as is the effect.
    std::string line;
    Ref<ParticleSystem> effect;
};

// The part of an onlooker, whom the scene cues as the puzzle goes.
class Role : public Behaviour {
public:
    // `balloonOffset` is in metres along the world's axes, from the middle of the head.
    static Role& Of(const art::Person& person, Vec3 balloonOffset = {0, 0.32f, 0});

    Role& On(const std::string& mood, Beat beat);
    // Does nothing if that is the mood already, or if the part has no beat for it.
    void Cue(const std::string& mood);

private:
    Ref<Animator> animator;
    Ref<Object> balloon;
    Ref<Text> words;
    std::map<std::string, Beat> beats;
    std::string playing;
};

}  // namespace content
