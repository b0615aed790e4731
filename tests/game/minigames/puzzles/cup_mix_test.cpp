/*
 * Checks the cup game from the shuffle to the outcome: where the cups end up, who falls asleep and
 * what is stored. A tap starts the mix, and a cup can be picked once the level reaches its Sellect
 * state. The stored counter decides both the scenery and the direction of the shuffle, so the
 * tests seed it or read it back. Most expectations are timed from the tap that starts the mix or
 * picks the cup.
 */
#include "game/minigames/puzzles/cupmix/cup_mixer.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::CupMix;

constexpr const char* kCounter = "CupMixIndexCounter";

Vec3 PlaceOf(const Ref<Cup>& cup) {
    return cup->GetObject().Position();
}

// Returns once a cup may be picked; taps during the mix have no effect.
void WatchShuffle(Playthrough& game) {
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([] { return LevelController::current->State() == LevelState::Sellect; });
}

TEST(CupMix, TheCounterPicksTheSceneryAndAShuffleThatTapsCannotDisturb) {
    for (const int wins : {2, 3}) {
        SCOPED_TRACE(wins);
        Playthrough game("CupMix", {.stored = {{kCounter, wins}}});
        const LevelController& level = game.Find<LevelController>();
        EXPECT_EQ(level.envos[0]->IsActive(), wins == 2);
        EXPECT_EQ(level.envos[1]->IsActive(), wins == 3);
        const CupMixer& mixer = game.Find<CupMixer>();
        // The counter swaps the roles of the two other cups, so one set of checks covers both
        // directions.
        const Ref<Cup> first = wins == 2 ? mixer.cup1 : mixer.cup2;
        const Ref<Cup> second = wins == 2 ? mixer.cup2 : mixer.cup1;
        const Vec3 before[] = {PlaceOf(first), PlaceOf(mixer.targetCup), PlaceOf(second)};

        const float start = game.Now();
        game.Tap(game.ScreenCentre());
        // Taps the moving target again and again, for seven seconds at most; the rest of the mix
        // is waited out untouched.
        while (level.State() == LevelState::Mix && game.Now() < start + 7)
            game.Tap(game.ScreenPointOf(PlaceOf(mixer.targetCup)));
        game.SecondsUntil([&] { return level.State() != LevelState::Mix; });

        EXPECT_EQ(level.State(), LevelState::Sellect);
        EXPECT_NEAR(game.Now() - start, 5.3f + 6 * mixer.speed, 0.1f);
        // The three cups move round by one: the target ends on the first place, the second on the
        // target's and the first on the second's.
        EXPECT_TRUE(IsNear(PlaceOf(mixer.targetCup), before[0], 0.001f));
        EXPECT_TRUE(IsNear(PlaceOf(second), before[1], 0.001f));
        EXPECT_TRUE(IsNear(PlaceOf(first), before[2], 0.001f));
    }
}

TEST(CupMix, WhoeverGetsThePillSleepsAndOnlyAWinIsCounted) {
    // Pointers to members let each round read the chosen cup from its own new game.
    for (const auto pick : {&CupMixer::targetCup, &CupMixer::cup1, &CupMixer::cup2}) {
        const bool isWin = pick == &CupMixer::targetCup;
        SCOPED_TRACE(isWin);
        Playthrough game("CupMix");
        const CupMixer& mixer = game.Find<CupMixer>();
        const Charakters& cast = game.Find<Charakters>();
        WatchShuffle(game);
        const float tapped = game.Now();
        game.Tap(game.ScreenPointOf(PlaceOf(mixer.*pick)));
        // Second thoughts come too late.
        game.Tap(game.ScreenPointOf(PlaceOf(isWin ? mixer.cup1 : mixer.targetCup)));
        // The target cup goes to the right-hand character on a win, and to the player whichever
        // wrong cup was picked.
        EXPECT_EQ(isWin ? cast.rightInteraction : cast.PlayerInteraction, mixer.targetCup->interactionObject);

        game.Wait(3);
        EXPECT_TRUE(cast.RightVisual->RightCup->IsActive());
        game.Wait(4);
        // Seven seconds after the pick exactly one of these two is asleep, depending on the cup.
        EXPECT_EQ(cast.RightVisual->animator->IsIn("Asleep"), isWin);
        EXPECT_EQ(cast.PlayerVisual->animator->IsIn("Asleep"), !isWin);
        for (const auto& cup : {cast.PlayerVisual->playerCup, cast.LeftVisual->LeftCup}) {
            EXPECT_TRUE(cup->IsActive());
            EXPECT_NEAR(cup->Position().y, PlaceOf(mixer.cup1).y, 0.1f) << "it is back on the table";
        }
        for (const auto& cup :
             {cast.PlayerVisual->playerCup, cast.LeftVisual->LeftCup, cast.RightVisual->RightCup})
            EXPECT_FALSE(cup->FindChild("Drink")->IsActive()) << "it has been drunk";
        game.SecondsUntil(isWin ? GameState::Complete : GameState::Fail);
        EXPECT_NEAR(game.Now() - tapped, isWin ? 10.4f : 8.8f, 0.1f);
        // Nothing was seeded, so the counter reads 1 after a win and stays at 0 after a loss.
        EXPECT_EQ(game.Stored(kCounter), isWin ? 1 : 0);
    }
}

TEST(CupMix, TheManLandsInThePlayersArms) {
    Playthrough game("CupMix");
    const Charakters& cast = game.Find<Charakters>();
    Player::Of("CupMix").RouteTo("win").play(game);
    game.Wait(10);
    EXPECT_TRUE(
        IsNear(cast.LeftVisual->GetObject().Position(), cast.PlayerVisual->GetObject().Position(), 0.03f));
}

}  // namespace
}  // namespace playtest
