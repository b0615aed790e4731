/*
 * Attaches the components that pose people or carry something along a track, and returns each by
 * reference for the caller to finish. A person's FullBodyIk is looked for before one is added, so
 * several kisses can share it.
 */
#include "content/scenes/rigs.h"

#include "engine/core/scene.h"

using namespace engine;

namespace content {
namespace {

FullBodyIk& BodyOf(Object& person) {
    auto* body = person.Find<FullBodyIk>();
    return body ? *body : person.Add<FullBodyIk>();
}

}  // namespace

KissingRig& AddKiss(Object& holder, Object& one, Object& other) {
    auto& rig = holder.Add<KissingRig>();
    rig.partner1.body = BodyOf(one);
    rig.partner2.body = BodyOf(other);
    rig.SetEnabled(false);
    return rig;
}

HandHoldingRig& AddHeldHands(Object& parent) {
    return parent.Create("HeldHands").Add<HandHoldingRig>();
}

LookAtIk& AddGaze(const art::Person& person, Object& target, float weight) {
    auto& gaze = person.root->Add<LookAtIk>();
    gaze.target = target;
    gaze.positionWeight = weight;
    return gaze;
}

DollyCart& AddCart(Scene& scene, std::string name, const std::vector<Vec3>& track) {
    auto& cart = scene.Create(std::move(name)).Add<DollyCart>();
    // The track is an object of its own, not one under the cart, so the cart's travel does not
    // carry the track along.
    cart.spline = scene.Create("Track").Add<DollyTrack>(track);
    cart.facesForward = false;
    return cart;
}

}  // namespace content
