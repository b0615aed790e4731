#include "game/minigames/action/escalatorprank/triggers.h"

#include "engine/physics/collider.h"
#include "game/minigames/action/escalatorprank/game_events.h"

namespace MiniGames::EscalatorPrank {
namespace {

struct Passage {
    const char* tag;
    void (GameEvents::*enter)();
    void (GameEvents::*exit)();
};

constexpr Passage kPassages[] = {
    {"Enemy", &GameEvents::TriggerEnterEnemy, &GameEvents::TriggerExitEnemy},
    {"Target", &GameEvents::TriggerEnterTarget, &GameEvents::TriggerExitTarget},
    {"Vip", &GameEvents::TriggerEnterVip, &GameEvents::TriggerExitVip},
};

}  // namespace

void TouchTrigger::OnTriggerEnter(Collider& other) {
    for (const Passage& passage : kPassages) {
        if (other.GetObject().tag != passage.tag) continue;
        std::invoke(passage.enter, *GameEvents::current);
        tutorial->PlayTap();
    }
}

void TouchTrigger::OnTriggerExit(Collider& other) {
    for (const Passage& passage : kPassages) {
        if (other.GetObject().tag != passage.tag) continue;
        std::invoke(passage.exit, *GameEvents::current);
        tutorial->Kill();
    }
}

void GetDownTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag == "Enemy") GameEvents::current->EnemyGetDownEnter();
}

void EndT::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag == "End") Report(GameState::Fail);
}

}  // namespace MiniGames::EscalatorPrank
