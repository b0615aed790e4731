#pragma once

#include <vector>

#include "engine/ik/kissing_rig.h"
#include "game/minigames/pranks/legtouch/level_controller.h"
#include "game/minigames/pranks/legtouch/visuals.h"

namespace MiniGames::LegTouch {

// Directs the three people as the level's state changes.
class Characters : public Behaviour {
public:
    static constexpr int idleHash = AnimationHash("idle");

    // Player, Man, Wife
    std::vector<Ref<LegTouch::Visuals>> Visuals;
    // These set the scene, and go when play begins.
    Ref<Object> story;
    Ref<Object> balon;
    Ref<Object> tablo;
    Ref<KissingRig> kissingRig;

    // Taken from the list when the level starts.
    Ref<LegTouch::Visuals> player;
    Ref<LegTouch::Visuals> man;
    Ref<LegTouch::Visuals> wife;

    void Initilize();
    void DeInitilize();

private:
    void OnLevelStateChanged(LevelState state);
    void BeginPlay();
    void PlayWinEnding();
    void PlayLoseEnding();
    void StopHoldingHandsEnemy();
    Routine WaitKiss();

    // The weights of the couple's held hands and of the kiss.
    float blend = 1;
    float blend1 = 0;
};

}  // namespace MiniGames::LegTouch
