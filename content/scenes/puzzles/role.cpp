/*
 * Gives a person a set of moods, each with a clip, a line and an effect, and switches between
 * them: Of makes the role, On fills it and Cue plays from it.
 */
#include "content/scenes/puzzles/role.h"

#include "engine/tween/object_tweens.h"

namespace content {

Role& Role::Of(const art::Person& person, Vec3 balloonOffset) {
    auto& role = person.root->Add<Role>();
    const art::Caption balloon = art::SpeechBalloon(*person.head, "", balloonOffset);
    balloon.root.SetActive(false);
    role.animator = person.animator;
    role.balloon = balloon.root;
    role.words = balloon.label;
    return role;
}

Role& Role::On(const std::string& mood, Beat beat) {
    animator->State(mood, beat.clip);
    beats.insert_or_assign(mood, std::move(beat));
    return *this;
}

void Role::Cue(const std::string& mood) {
    // Scenes may cue every frame, so a repeated mood must not restart anything.
    if (mood == playing || !beats.contains(mood)) return;
    const bool isFirst = playing.empty();
    // The old effect has to be stopped before `playing` is overwritten.
    if (!isFirst && beats.at(playing).effect) beats.at(playing).effect->Stop();
    playing = mood;

    const Beat& beat = beats.at(mood);
    animator->Play(mood, isFirst ? 0 : kDefaultFadeSeconds);
    if (beat.effect) beat.effect->Play();
    words->text = beat.line;
    balloon->SetActive(!beat.line.empty());
    balloon->SetLocalScale(0.5f);
    TweenScale(*balloon, 1, 0.2f).Ease(Ease::OutBack);
}

}  // namespace content
