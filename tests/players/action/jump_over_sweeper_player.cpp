#include "game/minigames/action/jumpoversweeper/trigger_area.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

// Hops the bar twice, and lets it strike the third time.
void HopTwice(Playthrough& game) {
    constexpr float kDegreesToGo = 62;
    const Object& sweeper = game.Find<MiniGames::JumpOverSweeper::TriggerArea>().GetObject();
    const auto isComing = [&] {
        const float toGo = DeltaAngle(sweeper.EulerAngles().y, 180);
        return toGo > kDegreesToGo - 10 && toGo < kDegreesToGo;
    };
    for (int hop = 0; hop < 2; ++hop) {
        game.Notice(isComing);
        game.Tap(game.ScreenCentre());
    }
    game.Notice(isComing);
}

const Player kPlayer("JumpOverSweeper", {{"try", std::nullopt, HopTwice}});

}  // namespace
}  // namespace playtest
