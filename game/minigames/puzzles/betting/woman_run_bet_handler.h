#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/puzzles/betting/base_bet_handler.h"

namespace MiniGames::Betting {

// Two women race towards -z. One is secretly the faster, and as a rule she wins.
class WomanRunBetHandler : public BaseBetHandler {
public:
    Ref<Object> woman1;
    Ref<Object> woman2;
    Ref<Object> finish;
    Ref<Animator> animator1;
    Ref<Animator> animator2;

    void StartBet() override;

private:
    struct Runner {
        int option = 0;
        Ref<Object> body;
        Ref<Animator> animator;
        Vec3 target{0};
        float pace = 1;
        bool hasArrived = false;
    };

    Runner LineUp(int option, Object& body, Animator& animator, int boosted) const;
    Routine Race();
    void Advance(const Runner& runner) const;
    void Judge(Runner& runner, const Runner& rival);
    Routine EndTimer(int result);

    Runner runner1;
    Runner runner2;
    RoutineHandle race;
};

}  // namespace MiniGames::Betting
