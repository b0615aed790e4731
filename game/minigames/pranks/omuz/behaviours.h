#pragma once

#include "game/minigames/pranks/omuz/level_controller.h"
#include "game/minigames/pranks/omuz/spawner.h"
#include "game/shell/tutorial/tutorial_once.h"

namespace MiniGames::Omuz {

// Keeps track of the couple within reach, and directs what follows a bump, the choice (behaviours_choice.cpp)
// included.
class Behaviours : public Behaviour {
public:
    Ref<Spawner> spawner;
    Ref<HandHolder> handHolder;
    Ref<::TutorialOnce> TutorialOnce;
    // A choice hides the first two and `vip`; the time-out hides them and `vipButton`.
    Ref<Object> winButton;
    Ref<Object> loseButton;
    Ref<Object> vipButton;
    Ref<Object> vip;
    // The banners of the time-out and of a wrong bump.
    Ref<Object> text;
    Ref<Object> fail;
    // Where the partner goes for the phone, by couple.
    ObjectList givePos;
    // Book k of couple i lands on entry k + i of the first, or for the VIP on entry k + i - 1 of the second.
    // An index beyond a list goes round it.
    ObjectList bookPos;
    ObjectList bookPosVip;

    // Which kind of couple is within reach.
    bool TargetClick = false;
    bool WrongClick = false;
    bool VipClick = false;
    bool isVip = false;

    void Subscribe();
    void UnSunscribe();

    // The couple that was met last or, from a bump on, the bumped one. Throws before the first is met.
    const Spawner::Couples& MetCouple() const { return spawner->couple.at(i); }

    // The buttons, of which only the first to be pressed acts.
    void WinButoon();
    void FailBututton();
    void VipButoon();
    void IsWatched(bool isComplete);

private:
    void Meet(bool& isInReach);
    void OnLevelStateChanged(LevelState state);
    void PlayerWalk();
    void Win();
    void DropBooks();
    void LetGo();
    void TriggerCouples(int trigger) const;
    Routine WaitHappy();
    Routine WaitFall();
    Routine WaitSad();

    Routine HolBooks();
    Routine TimeOut();
    void Choose(Routine ending);
    void HideButtons(Object& vipChoice);
    Routine Give();
    Routine Fart();

    Visuals& Player() const { return *spawner->player.playerVisual; }
    Visuals& Bumped() const { return *MetCouple().rightVisual; }
    Visuals& Partner() const { return *MetCouple().leftVisual; }

    int i = -1;
    // Whether a choice has been made, and whether one still can be.
    bool isHelp = false;
    bool isClick = true;
    // Whether the VIP choice waits for its video.
    bool isButton = false;
    bool isCompleted = false;
};

}  // namespace MiniGames::Omuz
