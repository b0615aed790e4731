#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::ShootArrow {

// Dresses a person in one of their outfits.
class RandomOpener : public Behaviour {
public:
    ObjectList outfits;
    // The mesh of the one that is worn.
    Ref<SkinnedMeshRenderer> active;

private:
    void Start() override;
};

}  // namespace MiniGames::ShootArrow
