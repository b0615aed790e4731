#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/ik/hand_holding_rig.h"
#include "game/minigames/common/spawning.h"
#include "game/minigames/puzzles/cupmix/level_controller.h"
#include "game/minigames/puzzles/cupmix/visuals.h"

namespace MiniGames::CupMix {

// Makes the player's character and the couple, and directs them from the drink to the level's result.
class Charakters : public Behaviour {
public:
    using Gender = MiniGames::Gender;
    using PlayerGender = Gender;
    using LeftGender = Gender;
    using RightGender = Gender;
    enum class Index { player = 0, left = 1, right = 2 };

    static constexpr int playerIdle = AnimationHash("PlayerIdle");
    static constexpr int leftIdle = AnimationHash("LeftIdle");
    static constexpr int rightIdle = AnimationHash("RightIdle");
    static constexpr int drinkHash = AnimationHash("Drink");
    static constexpr int drinkMirrorHash = AnimationHash("drinkMirror");
    static constexpr int sleepHash = AnimationHash("Sleep");
    static constexpr int reactHash = AnimationHash("React");
    static constexpr int runHash = AnimationHash("Run");
    static constexpr int cariedHash = AnimationHash("caried");
    static constexpr int disbelifHash = AnimationHash("disbelif");
    static constexpr int diapprovalHash = AnimationHash("diapproval");

    // The man's template and the woman's. Each has a Visuals somewhere in its tree.
    std::vector<Template> Visuals;
    PlayerGender playerGender = Gender::Woman;
    LeftGender leftGender = Gender::Man;
    RightGender rightGender = Gender::Woman;
    // The parents under which the three are made.
    Ref<Object> playerPos;
    Ref<Object> lefPos;
    Ref<Object> rightPos;
    // The way that the player's character turns at the win.
    Ref<Object> playerTurnPos;
    Ref<HandHoldingRig> holdingHands;

    // Made when the level starts.
    Ref<CupMix::Visuals> PlayerVisual;
    Ref<CupMix::Visuals> LeftVisual;
    Ref<CupMix::Visuals> RightVisual;
    // The cup that each takes, once one has been tapped.
    Ref<InteractionObject> PlayerInteraction;
    Ref<InteractionObject> leftInteraction;
    Ref<InteractionObject> rightInteraction;

    void Initilize();
    void DeInitilize();
    void RelaseHoldingHand();
    // The player's sleep loses the level, and the right-hand character's wins it.
    void Sleep(Index who);

private:
    void CreateCharacters();
    CupMix::Visuals& Create(Gender gender, Object& place, int idleTrigger);
    void OnLevelStateChanged(LevelState state);

    Routine Drink();
    Routine HoldCups(bool isWon);
    void TakeCup(Object& cup, Object& anchor, Object& heldCup);
    Routine SleepBend(Ref<CupMix::Visuals> sleeper);
    Routine WinAnims();
    void CarryOff();
    Routine FailAnimsPlayer();
};

}  // namespace MiniGames::CupMix
