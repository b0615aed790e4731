#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"
#include "game/minigames/pranks/blindlick/character_controller.h"
#include "game/minigames/pranks/dokelette/level_controller.h"
#include "game/minigames/pranks/handhold/characters.h"
#include "game/minigames/pranks/legtouch/characters.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

namespace BlindLick = MiniGames::BlindLick;
namespace Dokelette = MiniGames::Dokelette;
namespace HandHold = MiniGames::HandHold;
namespace LegTouch = MiniGames::LegTouch;

// A level played by holding while she does not look, as its rules tell it.
struct HoldPrank {
    const char* level;
    Condition isLooking;
    Condition isInPlay;
};

const HoldPrank kHoldPranks[] = {
    {"LegTouch", [] { return Playthrough::Find<LegTouch::Characters>().wife->isLooking(); },
     [] { return LegTouch::LevelController::current->State() == LegTouch::LevelState::GamePlay; }},
    {"HandHold", [] { return Playthrough::Find<HandHold::Characters>().coupleLeftVisual().isLooking(); },
     [] { return HandHold::LevelController::current->State() == HandHold::LevelState::GamePlay; }},
    {"BlindLick", [] { return Playthrough::Find<BlindLick::CharacterController>().IsLooking(); },
     [] {
         return Playthrough::Find<BlindLick::BlindLickLevelController>().State() ==
                BlindLick::LevelState::Gameplay;
     }},
    {"Dokelette", [] { return Dokelette::LevelController::instance->isLooking(); },
     [] { return Dokelette::LevelController::instance->levelState() == Dokelette::LevelStates::Gameplay; }},
};

bool ShowsTheWarning() {
    return Playthrough::Shows("She's looking!");
}

// A newcomer who holds unless the banner warns her sees it come and go with the partner's looks, free to
// hold for most of each stretch that nobody watches, and is never caught.
TEST(HoldWarning, ComesAndGoesOnceWithEachLookAndKeepsAHeedfulPlayerSafe) {
    for (const HoldPrank& prank : kHoldPranks) {
        SCOPED_TRACE(prank.level);
        Playthrough game(prank.level);
        TapToStart(game, 1);
        int warningChanges = 0;
        int lookChanges = 0;
        // Frames of the stretch since she last stopped looking, and those of them under the warning.
        int unwatchedFrames = 0;
        int warnedFrames = 0;
        bool wasWarned = ShowsTheWarning();
        bool wasLooking = prank.isLooking();
        const auto heed = [&] {
            const bool isWarned = ShowsTheWarning();
            const bool isLooking = prank.isLooking();
            warningChanges += isWarned != wasWarned;
            lookChanges += isLooking != wasLooking;
            if (!isLooking) {
                ++unwatchedFrames;
                warnedFrames += isWarned;
            } else if (!wasLooking) {
                // The warning leads each look by a moment: a warning that stayed on would keep her off.
                EXPECT_LT(warnedFrames, unwatchedFrames / 2) << "at " << game.Now() << " s";
                unwatchedFrames = 0;
                warnedFrames = 0;
            }
            wasWarned = isWarned;
            wasLooking = isLooking;
            return !isWarned;
        };
        const float giveUpAt = game.Now() + 40;
        game.HoldWhile(heed, [&] { return !prank.isInPlay() || game.Now() > giveUpAt; });
        game.Wait(1);
        EXPECT_GE(lookChanges, 2);
        // One more for a warning that the end of play cut short.
        EXPECT_LE(warningChanges, lookChanges + 1);
        EXPECT_FALSE(game.Shows("Busted!"));
        EXPECT_NE(game.State(), GameState::Fail);
    }
}

}  // namespace
}  // namespace playtest
