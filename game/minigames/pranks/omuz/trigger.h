#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Omuz {

// Sits on the collider of the player's reach, and tells the couples' colliders apart by their tags.
class Trigger : public Behaviour, public TriggerListener {
public:
    static constexpr const char* kTargetTag = "Target";
    static constexpr const char* kWrongTag = "Enemy";
    static constexpr const char* kVipTag = "Vip";

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace MiniGames::Omuz
