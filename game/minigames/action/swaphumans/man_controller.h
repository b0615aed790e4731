#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::SwapHumans {

// Moves the queue on, and wins the level when it is empty.
class ManController : public Behaviour {
public:
    static constexpr int kVariants = 6;
    static inline Ref<ManController> instance;

    // Which of them the stored count of wins picks.
    static int Variant();

    // The length of each variant's queue, and of this one's.
    std::array<int, kVariants> howManyMan{};
    int howManyMann = 0;
    // Front first; the spawner fills it. Men who have gone stay in it.
    std::vector<Ref<Animator>> mans;

    bool IsEveryoneSwiped() const;
    void MoveMan();
    void ChangeMoveMan();

private:
    void Awake() override { instance = this; }
    void Start() override { howManyMann = howManyMan[Variant()]; }
    Routine Win();
};

}  // namespace MiniGames::SwapHumans
