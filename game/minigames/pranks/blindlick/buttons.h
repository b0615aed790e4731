#pragma once

#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"

namespace MiniGames::BlindLick {

// The choice of ending. The buttons start at scale zero, and only the first press counts.
class Buttons : public Behaviour {
public:
    Ref<BlindLickLevelController> blindLickLevelController;
    Ref<Object> winButton;
    Ref<Object> loseButton;
    Ref<Object> vipButton;

    void Initilize();
    // The VIP button comes only if there is a video to show.
    void OpenButtons();

    void WinButton();
    void FailButtom();
    void VipButtom();
    // Any result of the video earns the VIP ending.
    void IsWatched(bool isWatched);

private:
    static constexpr bool isCompleted = false;

    void OnLevelStateChanged(LevelState state);
    // Answers whether this is the first press.
    bool TakeChoice();
    void CloseButtons();

    bool isClicked = false;
};

}  // namespace MiniGames::BlindLick
