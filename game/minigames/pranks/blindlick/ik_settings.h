#pragma once

#include "engine/ik/kissing_rig.h"
#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"

namespace MiniGames::BlindLick {

// The partner's look cycle, the player's hand and the kiss. The partner's look-at holds her eyes on her book,
// so she sees the player when its weight is zero.
class IkSettings : public Behaviour {
public:
    Ref<BlindLickLevelController> blindLickLevelController;
    Ref<Spawner> spawner;
    Ref<CharacterController> characterController;
    // Starts disabled.
    Ref<KissingRig> kissingRig;
    Color redColor;
    Color greenColor;

    void Initilize();

    // She looks for the last two seconds of every seven.
    void EnemyLooking();
    void StopEnemy();
    void EnemyIkSetting();
    void EnemyCloseLookAtIk();

    void PlayHandLickPosIk();
    void StopHandLickPosIk();
    void WinButtonKiss();

private:
    void OnLevelStateChanged(LevelState state);
    Tween TweenReading(float weight);
    Tween TweenDangerArea(Color color);

    float reading = 0;
};

}  // namespace MiniGames::BlindLick
