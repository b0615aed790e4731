/*
 * Takes each hand to an object and back with a small state machine: Reaching, Holding, Releasing,
 * then Idle again. The Targets pass moves the clocks, Trunk leans the body, and Touches places the
 * hand and then checks whether it has arrived. Progress from 0 to 1 is the link between them,
 * since it becomes the weight of the hand's goal.
 */
#include "engine/ik/hand_interactions.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ik/puppet.h"

namespace engine {
namespace {

bool IsHand(Effector effector) {
    return effector == Effector::LeftHand || effector == Effector::RightHand;
}

// The share of a step of that length which this frame covers.
float FrameShare(float seconds) {
    // A step of no length is finished in one frame. Half a second at 0.02 s a frame gives 0.04, so
    // 25 frames.
    return seconds > 0 ? Time::Delta() / seconds : 1;
}

}  // namespace

bool HandInteractions::StartInteraction(Effector hand, InteractionObject& object, bool interrupt) {
    if (!IsHand(hand) || (IsInteracting(hand) && !interrupt)) return false;
    Interaction& interaction = hands[IndexOf(SideOf(hand))];
    interaction = {.step = Step::Reaching, .object = object};
    // Notes the grip and the release time at once, so that the hand has them even if the object
    // goes before the body first moves.
    FollowObject(interaction);
    return true;
}

void HandInteractions::StopInteraction(Effector hand) {
    // Progress is kept, so a hand stopped at 0.4 needs only 0.4 of the release time to come back.
    if (IsInteracting(hand)) hands[IndexOf(SideOf(hand))].step = Step::Releasing;
}

bool HandInteractions::IsInteracting(Effector hand) const {
    return IsHand(hand) && hands[IndexOf(SideOf(hand))].step != Step::Idle;
}

void HandInteractions::Solve(SolvePass pass) {
    if (pass == SolvePass::Targets)
        for (Interaction& interaction : hands) Advance(interaction);
    if (pass == SolvePass::Trunk || pass == SolvePass::Touches) MoveBody(pass);
    if (pass == SolvePass::Touches)
        for (Side side : kBothSides) Arrive(side);
}

void HandInteractions::Advance(Interaction& interaction) {
    if (interaction.step == Step::Idle) return;
    if (!interaction.object) interaction.step = Step::Releasing;

    if (interaction.step == Step::Reaching) {
        interaction.progress = Clamp01(interaction.progress + FrameShare(interaction.object->reachSeconds));
    } else if (interaction.step == Step::Holding) {
        interaction.heldSeconds += Time::Delta();
        if (interaction.heldSeconds >= interaction.object->holdSeconds) interaction.step = Step::Releasing;
    } else {
        interaction.progress -= FrameShare(interaction.releaseSeconds);
        if (interaction.progress > 0) return;
        // The slot is emptied before the event is raised, so a handler can start this hand's next
        // interaction without having it wiped here.
        const Ref<InteractionObject> object = std::exchange(interaction, {}).object;
        if (object) object->onReleased.Raise();
    }
}

void HandInteractions::FollowObject(Interaction& interaction) {
    if (!interaction.object) return;
    const InteractionObject& object = *interaction.object;
    // Something that the person has taken moves with the hand, and would lead it round in circles.
    if (interaction.step != Step::Reaching && object.GetObject().IsWithin(GetObject())) return;
    const Object& grip = object.grip ? *object.grip : object.GetObject();
    interaction.position = grip.Position();
    interaction.rotation = grip.Rotation();
    interaction.turnsHand = static_cast<bool>(object.grip);
    interaction.curl = object.curl;
    interaction.releaseSeconds = object.releaseSeconds;
}

void HandInteractions::MoveBody(SolvePass pass) {
    for (Side side : kBothSides) {
        Interaction& interaction = hands[IndexOf(side)];
        if (interaction.step == Step::Idle) continue;
        auto puppet = Puppet::Of(GetObject());
        if (!puppet) return;
        FollowObject(interaction);
        // Eases both ends of the movement: progress 0.25 gives a weight of about 0.16, and 0.5
        // gives 0.5.
        const float weight = glm::smoothstep(0.0f, 1.0f, interaction.progress);
        const LocalGoal goal =
            puppet->ToLocal(LocalGoal{interaction.position, interaction.rotation, weight,
                                      interaction.turnsHand ? weight : 0, interaction.curl});
        if (pass == SolvePass::Trunk)
            puppet->LeanToReach(side, goal);
        else
            puppet->ReachWithHand(side, goal);
        puppet->Commit();
    }
}

void HandInteractions::Arrive(Side side) {
    Interaction& interaction = hands[IndexOf(side)];
    if (interaction.step != Step::Reaching || interaction.progress < 1 || !interaction.object) return;
    // Set before the parenting and the event, so that a handler which stops the interaction is not
    // overruled. MoveBody has already brought the hand to the grip in this pass.
    interaction.step = Step::Holding;
    InteractionObject& object = *interaction.object;
    if (object.pickUp) object.GetObject().SetParent(GetObject().Get<Humanoid>().Palm(side));
    object.onArrived.Raise();
}

}  // namespace engine
