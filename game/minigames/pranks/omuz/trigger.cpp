/*
 * Turns collider contacts into game events. Both callbacks go to Announce, which looks the tag up
 * in kKinds, raises the matching event and records in the level whether a bump is possible.
 */
#include "game/minigames/pranks/omuz/trigger.h"

#include "engine/physics/collider.h"
#include "game/minigames/pranks/omuz/game_events.h"
#include "game/minigames/pranks/omuz/level_controller.h"

namespace MiniGames::Omuz {
namespace {

struct CoupleKind {
    const char* tag;
    void (GameEvents::*enter)();
    void (GameEvents::*exit)();
};

constexpr CoupleKind kKinds[] = {
    {Trigger::kTargetTag, &GameEvents::TargetEnter, &GameEvents::TargetExit},
    {Trigger::kWrongTag, &GameEvents::WrongEnter, &GameEvents::WrongExit},
    {Trigger::kVipTag, &GameEvents::VipEnter, &GameEvents::VipExit},
};

void Announce(const Collider& other, bool isInReach) {
    for (const CoupleKind& kind : kKinds) {
        // A collider with none of the three tags passes through without any effect.
        if (other.GetObject().tag != kind.tag) continue;
        std::invoke(isInReach ? kind.enter : kind.exit, *GameEvents::current);
        // Comes after the event, so listeners know the kind of couple before a press can bump it.
        LevelController::current->istrigger = isInReach;
    }
}

}  // namespace

void Trigger::OnTriggerEnter(Collider& other) {
    Announce(other, true);
}

void Trigger::OnTriggerExit(Collider& other) {
    Announce(other, false);
}

}  // namespace MiniGames::Omuz
