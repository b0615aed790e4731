/*
 * Blends one hand's fingers from their present curl toward the wanted one: 0.2 toward 0.6 at
 * weight 0.5 gives 0.4.
 */
#include "engine/ik/hand_poser.h"

#include "engine/ik/puppet.h"

namespace engine {

void HandPoser::Solve(SolvePass pass) {
    if (pass != SolvePass::Fingers || !poseRoot) return;
    auto puppet = Puppet::Of(GetObject());
    if (!puppet) return;
    const auto* shape = poseRoot->Find<HandShape>();
    const float curl = shape ? shape->curl : HandShape::kLightGrip;
    puppet->posture.CurlFingers(side, Lerp(puppet->posture.FingerCurl(side), curl, weight));
    puppet->Commit();
}

}  // namespace engine
