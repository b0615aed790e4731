#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/ik/full_body_ik.h"

namespace engine {

// Something that a hand can reach for, touch and let go of again.
class InteractionObject : public Behaviour {
public:
    // Where the palm goes and how it lies. When not set, the palm goes to this object as the arm brings it.
    Ref<Object> grip;
    float curl = 0.4f;
    float reachSeconds = 0.5f;
    float holdSeconds = 0.5f;  // infinity holds on until the interaction is stopped
    float releaseSeconds = 0.5f;
    // Whether the object becomes a child of the palm when the hand arrives.
    bool pickUp = false;

    Event<> onArrived;
    Event<> onReleased;
};

// Runs a person's interactions, one for each hand. The torso leans when the arm alone is too short.
class HandInteractions : public Solver {
public:
    // False, and nothing happens, for an effector that is no hand, or for a busy hand without `interrupt`.
    bool StartInteraction(Effector hand, InteractionObject& object, bool interrupt = false);
    // Lets the hand come back from wherever it is.
    void StopInteraction(Effector hand);
    bool IsInteracting(Effector hand) const;

    void Solve(SolvePass pass) override;

private:
    enum class Step { Idle, Reaching, Holding, Releasing };
    struct Interaction {
        Step step = Step::Idle;
        Ref<InteractionObject> object = nullptr;
        float progress = 0;  // 0 away, 1 there
        float heldSeconds = 0;
        // The grip as last seen in the world, which the hand leaves from once the object is taken or gone.
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool turnsHand = false;
        float curl = 0;
        float releaseSeconds = 0;
    };

    void Advance(Interaction& interaction);
    void FollowObject(Interaction& interaction);
    void MoveBody(SolvePass pass);
    void Arrive(Side side);

    std::array<Interaction, 2> hands;
};

}  // namespace engine
