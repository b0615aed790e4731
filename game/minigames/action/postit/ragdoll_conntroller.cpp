/*
 * Going limp switches the animator off, so that it does not hold the pose, and hands the bodies to
 * physics with their capsules on; closing reverses all three.
 */
#include "game/minigames/action/postit/ragdoll_conntroller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace MiniGames::PostIt {

void RagdollConntroller::SetLimp(bool isLimp) {
    anim->SetEnabled(!isLimp);
    for (Rigidbody* body : GetObject().FindAllInChildren<Rigidbody>()) body->isKinematic = !isLimp;
    for (auto* capsule : GetObject().FindAllInChildren<CapsuleCollider>()) capsule->SetEnabled(isLimp);
}

}  // namespace MiniGames::PostIt
