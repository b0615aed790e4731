#pragma once

#include <string>

#include "content/scenes/stage.h"

namespace content::swap_humans {

inline constexpr float kQueueSpacing = 1.25f;

// Acts out what the rules' triggers ask of a man: he steps up, and ends in the pool or on the dance floor.
class Suitor : public Behaviour {
public:
    // A switched-off man for the pool of men. Each number has its own look and profile.
    static Suitor& Cast(Object& parent, int number);

    // What his card says.
    std::string name;
    std::string boast;
    // His place in the queue, which decides where he ends up.
    int place = 0;
    bool isLast = false;

    // Whether he was swiped to the right. His face tells it from the moment of the swipe.
    bool IsChosen() const;
    // Calls him from the dance floor to a spot on the carpet.
    void Gather(Vec3 spot);

private:
    void Start() override { StartRoutine(Act()); }
    Routine Act();
    void StepUp();
    Routine Swim();
    Routine JoinTheDance();
    Routine DanceAt(Vec3 spot, float speed);
    Routine Travel(Vec3 to, float speed);

    Ref<art::Person> man;
    Ref<Object> gift;
    Ref<ParticleSystem> splash;
    Ref<ParticleSystem> hearts;
    Ref<ParticleSystem> brokenHearts;
};

}  // namespace content::swap_humans
