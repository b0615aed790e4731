#pragma once

#include "content/scenes/action/swap_humans/suitor.h"

namespace content::swap_humans {

// Leads the hostess, the cameras and the interface through each man's turn, and then through the party.
class Host : public Behaviour {
public:
    Ref<art::Person> hostess;
    // The second camera is for the party.
    Ref<CameraController> cameras;
    Ref<ParticleSystem> confetti;

    // The front man's profile.
    Ref<Object> card;
    Ref<Text> name;
    Ref<Text> boast;
    Ref<Text> count;

    // These go with the first swipe. The hint comes back after any touch that was no swipe.
    Ref<Object> task;
    Ref<Object> you;
    Ref<Object> hint;
    // The signs of the two ways.
    std::vector<Ref<Object>> signs;

    // Banners, at scale zero.
    Ref<Object> yes;
    Ref<Object> no;
    Ref<Object> faster;
    Ref<Object> party;
    Ref<Object> soaked;

private:
    void Start() override { StartRoutine(Run()); }
    void Update() override;

    Routine Run();
    void Introduce(const Suitor& suitor, int queueLength);
    void Judge(Suitor& suitor);
    Routine Celebrate();

    std::vector<Ref<Suitor>> matches;
    // Whether the present touch began when a swipe would have counted.
    bool couldSwipe = false;
    float pressedAtX = 0;
};

}  // namespace content::swap_humans
