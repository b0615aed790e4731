#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/puzzles/betting/base_bet_handler.h"

namespace MiniGames::Betting {

// A picture of a baby turns pink for option 1 or blue for option 2.
class GenderRevealBetHandler : public BaseBetHandler {
public:
    Ref<SpriteRenderer> baby;
    Color babyBlue;
    Color babyPink;
    Ref<ParticleSystem> confBlue;
    Ref<ParticleSystem> confPink;

    void StartBet() override;

private:
    Routine Reveal(int winner);
};

}  // namespace MiniGames::Betting
