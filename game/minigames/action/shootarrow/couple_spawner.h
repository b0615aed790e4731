#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::ShootArrow {

// Switches on three couples, and one more for each win up to five.
class CoupleSpawner : public Behaviour {
public:
    static constexpr int kFewestCouples = 3;
    static constexpr int kMostCouples = 5;
    static inline Ref<CoupleSpawner> instance;

    // Each holds the man and, as its third child, the woman.
    ObjectList couples;
    int coupleCount = 0;

private:
    void Awake() override { instance = this; }
    void Start() override;
};

}  // namespace MiniGames::ShootArrow
