#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::PostIt {

// Lets a person with rag-doll bodies go limp. Every rag doll begins closed.
class RagdollConntroller : public Behaviour {
public:
    // The one that woke last.
    static inline Ref<RagdollConntroller> current;

    Ref<Animator> anim;

    void OpenRagdoll() { SetLimp(true); }
    void CloseRagdoll() { SetLimp(false); }

private:
    void Awake() override { current = this; }
    void Start() override { CloseRagdoll(); }
    void SetLimp(bool isLimp);
};

}  // namespace MiniGames::PostIt
