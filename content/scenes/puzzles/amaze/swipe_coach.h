#pragma once

#include "game/minigames/puzzles/amaze/game_play.h"

namespace content::amaze {

// Only a swift finger starts a run. This speaks up when one has gone a long way down an open corridor in
// vain.
class SwipeCoach : public engine::Behaviour {
public:
    engine::Ref<MiniGames::Amaze::GamePlay> play;
    // A banner at scale zero.
    engine::Ref<engine::Object> advice;

private:
    void LateUpdate() override;
    bool LeadsDownAnOpenWay(const engine::Vec2& stroke) const;

    engine::Vec2 strokeStart{0};
    // Whether the touch has neither met a run nor been advised yet.
    bool isWatching = false;
};

}  // namespace content::amaze
