#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Dokelette {

// Picks which man it is this time.
class RandomSpawner : public Behaviour {
public:
    static inline Ref<RandomSpawner> instance;

    // Their objects start switched off.
    std::vector<Ref<SkinnedMeshRenderer>> mans;

    Ref<SkinnedMeshRenderer> activeMan() const { return chosen; }

private:
    // Ahead of those who ask for the man when they start.
    int ExecutionOrder() const override { return -1; }
    void Awake() override { instance = this; }
    void Start() override;

    Ref<SkinnedMeshRenderer> chosen;
};

}  // namespace MiniGames::Dokelette
