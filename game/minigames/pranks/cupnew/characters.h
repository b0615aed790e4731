#pragma once

#include "game/minigames/pranks/cupnew/level_controller.h"
#include "game/minigames/pranks/cupnew/visuals.h"
#include "game/shell/tutorial/tutorial_once.h"

namespace MiniGames::CupNew {

// Seats the three people, and turns touches into the player's reach.
class Characters : public MiniGameController {
public:
    static constexpr int idleHash = AnimationHash("Idle");
    static constexpr float kOpenBarScale = 1.5f;

    // 0:Player, 1:Wife, 2:Man
    std::vector<Ref<Visuals>> visuals;
    // The bar takes the task's place when play begins.
    Ref<Object> task;
    Ref<Object> bar;
    Ref<TutorialOnce> tutorial;
    Ref<Object> you;

    // Taken from the list when the level starts.
    Ref<Visuals> player;
    Ref<Visuals> wife;
    Ref<Visuals> man;

    void Initilize();
    void DeInitilize();

private:
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override {}
    void OnLevelStateChanged(LevelState state);
};

}  // namespace MiniGames::CupNew
