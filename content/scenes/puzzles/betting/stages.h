#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/puzzles/betting/level_controller.h"

// The seven bets and their interface. Option 1 is always on the left and in pink or red, and option 2 on the
// right and in blue, as their buttons are.
namespace content::betting {

using namespace MiniGames::Betting;

// Shows two people from head to foot, between the question and the buttons.
inline constexpr Framing kDuelView{.from = {0, 2, -6.3f}, .towards = {0, 1.02f, 0}, .fieldOfView = 35};

struct BetStage {
    BaseBetHandler& handler;
    // The heads or things over which the options' names are shown.
    Object& first;
    Object& second;
};

// Each builds its set, cast and camera below `root`, and puts its handler on it.
BetStage StageGenderReveal(Object& root);
BetStage StageRace(Object& root);
BetStage StageKiss(Object& root, const LevelController& level);
BetStage StageFight(Object& root);
BetStage StagePopularity(Object& root);
BetStage StageQuiz(Object& root);
BetStage StageRiches(Object& root);

void AddInterface(Scene& scene, LevelController& level);

}  // namespace content::betting
