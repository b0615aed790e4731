#include "tests/players/between_levels.h"

#include "engine/ui/queries.h"

namespace playtest {
namespace {

bool IsOfferUp() {
    return FindPressableButton("VipPlayButton") != nullptr;
}

// Reads the offer and takes its video. When "Play now" brings none, as offline, says "No, thanks" instead.
void AnswerOffer(Playthrough& game) {
    game.Wait(2);
    game.TapButton("VipPlayButton");
    game.Wait(kReactionSeconds);
    if (IsOfferUp() && !IsModalCanvasOpen()) game.TapButton("VipNoThanksButton");
}

// Whether a level waits for the player or is already under way. It is not enough to wait for Ready, which a
// level that begins by itself may leave within a frame.
bool IsLevelOpen() {
    const GameState state = Playthrough::State();
    return !Playthrough::HasResult() && state != GameState::Loading && state != GameState::Vip &&
           !IsOfferUp();
}

}  // namespace

void GoToNextLevel(Playthrough& game) {
    while (!IsLevelOpen() || IsModalCanvasOpen()) {
        game.SecondsUntil([] { return IsLevelOpen() || IsModalCanvasOpen() || IsOfferUp(); });
        game.CloseDialogs();
        if (IsOfferUp()) AnswerOffer(game);
    }
    game.Wait(0.5f);
}

}  // namespace playtest
