/*
 * Plays the Betting level through its buttons and handlers and checks that the purse, the stake,
 * the offered video and the scene agree about the outcome. A bet passes through choice, stake,
 * play and result, and the tests read that step from the level state and the money from the stored
 * balance. The Bet helper chooses the scene, the purse and the random seed; the kiss gives a known
 * winner, while the other scenes are tried over several seeds. Two tests keep the store in a
 * temporary folder to see what would survive if the game stopped.
 */
#include <limits>

#include "engine/ui/queries.h"
#include "game/minigames/puzzles/betting/duel_bet_handlers.h"
#include "game/minigames/puzzles/betting/gender_reveal_bet_handler.h"
#include "game/minigames/puzzles/betting/level_controller.h"
#include "game/minigames/puzzles/betting/woman_run_bet_handler.h"
#include "game/shell/flow/game_manager.h"
#include "sdk/json.h"
#include "tests/game/game_test.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

using namespace MiniGames::Betting;

constexpr int kMost = std::numeric_limits<int>::max();
// What the shell adds for any completed level.
constexpr int kLevelReward = 100;

// Positions in the shipped rotation. Option 1 always wins the kiss.
enum Turn { kFight, kRace, kRiches, kReveal, kPopularity, kKiss, kQuiz, kTurnCount };

struct Bet {
    // Everything goes into the store before the scene starts, because the level picks its bet from
    // the stored turn. The level reference below relies on the game being constructed first.
    Bet(int turn, int balance, std::uint64_t seed = 1)
        : game("Betting", {.stored = {{"betCycleKey", turn}, {"CurrencyCounter", balance}}, .seed = seed}) {}

    void Tap(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) game.TapButton(button);
    }

    float SecondsUntil(BetState state) {
        return game.SecondsUntil([&] { return level.State() == state; });
    }

    int Balance() const { return game.Stored("CurrencyCounter"); }

    Playthrough game;
    LevelController& level = game.Find<LevelController>();
};

TEST(Betting, TheBalanceFollowsTheOutcome) {
    struct Case {
        int balance;
        const char* option;
        const char* offer;
        const char* answer;
        // While the result shows, and once the level is complete.
        int shown;
        int afterwards;
    };
    // Going all in with 250 shows 500, and the video makes it 1000, each plus the reward of 100 at
    // the end. In the last case doubling would pass the largest int, so the balance and the offer
    // must stop at that limit, and the reward must not wrap it either.
    for (const Case& c : {Case{250, "Option1", "GET 1000!", "NoThanks", 500, 500 + kLevelReward},
                          Case{250, "Option1", "GET 1000!", "DoublePayout", 500, 1000 + kLevelReward},
                          Case{250, "Option2", "YOU LOST!", nullptr, 0, kLevelReward},
                          Case{kMost - 1, "Option1", "GET 2147483647!", "DoublePayout", kMost, kMost}}) {
        SCOPED_TRACE(c.afterwards);
        // Turn 5 + 7 = 12 lies one whole rotation further on and must still give the kiss. The
        // stored turn is then 13, so it counts on instead of wrapping.
        Bet bet(kKiss + kTurnCount, c.balance);
        bet.Tap({c.option, "AllIn", "Play"});
        bet.game.SecondsUntil([&] { return bet.game.Shows(c.offer); });
        EXPECT_EQ(bet.Balance(), c.shown);
        const auto answer = [&](Playthrough& game) {
            // A lost bet has no offer to answer, so its null answer presses nothing.
            if (c.answer) game.TapButton(c.answer);
        };
        EXPECT_EQ(bet.game.PlayLevel(answer), GameState::Complete);
        EXPECT_EQ(bet.Balance(), c.afterwards);
        EXPECT_EQ(bet.game.Stored("betCycleKey"), kKiss + kTurnCount + 1);
        EXPECT_EQ(GameManager::instance().betName, "ChooseKiss");
    }
}

TEST(Betting, WithoutCoinsItIsPlayedForGloryAndNoVideoIsOffered) {
    // A debt counts as having no coins. The bet itself must not change it, so -40 ends at 60 with
    // the level's reward.
    for (const int balance : {0, -40}) {
        Bet bet(kKiss, balance);
        bet.Tap({"Option1"});
        bet.level.AllinButtonDown();
        bet.Tap({"Play"});
        bet.game.Notice([] { return FindPressableButton("NoThanks") != nullptr; });
        EXPECT_FALSE(FindPressableButton("DoublePayout"));
        bet.Tap({"NoThanks"});
        bet.game.SecondsUntil(GameState::Complete);
        EXPECT_EQ(bet.Balance(), balance + kLevelReward);
    }
}

TEST(Betting, TheStakeStaysWithinThePurseAndButtonsKeepToTheirStep) {
    Bet bet(kKiss, 130);
    LevelController& level = bet.level;
    bet.SecondsUntil(BetState::Choice);
    // These three belong to later steps. During the choice they must change neither the state nor
    // the stake.
    level.AllinButtonDown();
    level.PlayButtonDown();
    level.PayoutNoThanksDown();
    EXPECT_EQ(level.State(), BetState::Choice);
    EXPECT_EQ(level.amount, 0);

    // Taking 25 from a stake of 0 must leave 0, so adding 100 gives 100 and not 75.
    bet.Tap({"Option1", "Stake-25", "Stake+100"});
    EXPECT_EQ(level.amountText->text, "100");
    // Adding the largest int to 100 must not overflow; the stake stops at the purse of 130, and
    // taking 25 off gives the 105 expected below.
    level.AmountButtonDown(kMost);
    bet.Tap({"Stake-25", "Play"});
    level.AllinButtonDown();
    // Option 2 loses the kiss, so if this late choice were accepted, isWin would be false at the
    // end.
    level.ChoiceButtonDown(2);
    bet.SecondsUntil(BetState::BetComplete);
    // The result has only just been reached, and declining at this moment must not move the bet
    // on.
    level.PayoutNoThanksDown();
    EXPECT_EQ(level.State(), BetState::BetComplete);
    EXPECT_EQ(level.amount, 105);
    EXPECT_TRUE(level.isWin);
}

TEST(Betting, ASkippedVideoLeavesTheOfferOpen) {
    Bet bet(kKiss, 100);
    bet.Tap({"Option1", "AllIn", "Play", "DoublePayout", "AdSkip"});
    bet.game.Wait(3);
    EXPECT_EQ(bet.level.State(), BetState::BetComplete);
    bet.Tap({"NoThanks"});
    bet.game.SecondsUntil(GameState::Complete);
    // The skipped video adds nothing: the stake of 100 was doubled to 200 by the win alone.
    EXPECT_EQ(bet.Balance(), 200 + kLevelReward);
}

// What a kill leaves for the next start: the store on the disk, as the last frame saved it.
int StoredOnDisk(const TemporaryFolder& folder, const char* key = "CurrencyCounter") {
    const std::string store = folder.Read("prefs.json");
    // A store that was not written yet and a missing key both read as 0.
    return store.empty() ? 0 : sdk::ParseJson(store, "prefs.json").value(key, 0);
}

TEST(Betting, AKillAtAnyStepLeavesTheBalanceThatTheBetHasShown) {
    constexpr int kBalance = 250;
    struct Case {
        const char* option;
        const char* answer;
        // Once the result shows, and once the video has been watched.
        int shown;
        int watched;
    };
    for (const Case& c : {Case{"Option1", "NoThanks", 500, 500}, Case{"Option1", "DoublePayout", 500, 1000},
                          Case{"Option2", nullptr, 0, 0}}) {
        SCOPED_TRACE(c.answer ? c.answer : "lost");
        // Declared before the game, so the folder outlives it and can still take what is written
        // while the game shuts down.
        const TemporaryFolder folder;
        // What a kill must leave, by how far the bet has come: stake taken, result, video, reward.
        int owed = kBalance;
        int wrongFrames = 0;
        const auto killAfterEachFrame = [&](const std::function<void()>& runFrame) {
            runFrame();
            if (const LevelController* level = LevelController::current.Get()) {
                // Runs once only, while the full purse is still owed; from then on the stake
                // counts as spent until the result shows.
                if (level->State() >= BetState::BetPlay && owed == kBalance) owed = 0;
                // The maximum keeps a larger amount that is already owed, such as the 1000 after a
                // video, from dropping back to 500 on later frames.
                if (level->State() >= BetState::BetComplete) owed = std::max(owed, c.shown);
                if (level->isDouble) owed = c.watched;
            }
            // Comes last because the conditions above still hold once the level is complete and
            // would leave the reward out. The static call also works while the game is being
            // constructed, when the first frames already run.
            if (Playthrough::State() == GameState::Complete) owed = c.watched + kLevelReward;
            const int left = StoredOnDisk(folder);
            // Reports just the first wrong frame but counts them all, so one lasting error does
            // not flood the output.
            if (left != owed && wrongFrames++ == 0)
                ADD_FAILURE() << "a kill would leave " << left << ", not " << owed;
        };
        Playthrough game("Betting", {.stored = {{"betCycleKey", kKiss}, {"CurrencyCounter", kBalance}},
                                     .dataFolder = folder.Path(),
                                     .aroundFrame = killAfterEachFrame});
        game.TapButton(c.option);
        game.TapButton("AllIn");
        game.TapButton("Play");
        const auto answer = [&](Playthrough& playing) {
            if (c.answer) playing.TapButton(c.answer);
        };
        EXPECT_EQ(game.PlayLevel(answer), GameState::Complete);
        EXPECT_EQ(owed, c.watched + kLevelReward);
        EXPECT_EQ(wrongFrames, 0);
    }
}

TEST(Betting, ClosingTheGameWhileTheWinShowsKeepsIt) {
    const TemporaryFolder folder;
    {
        Playthrough game("Betting", {.stored = {{"betCycleKey", kKiss}, {"CurrencyCounter", 250}},
                                     .dataFolder = folder.Path()});
        game.TapButton("Option1");
        game.TapButton("AllIn");
        game.TapButton("Play");
        game.SecondsUntil([] { return Playthrough::Shows("GET 1000!"); });
    }
    // The block above has ended and destroyed the game with the offer unanswered. The win of 500
    // must be on the disk by then.
    EXPECT_EQ(StoredOnDisk(folder), 500);
    EXPECT_EQ(StoredOnDisk(folder, "betCycleKey"), kKiss + 1)
        << "the bet that was paid would come round again";
}

// Whether the scene shows option 1 as the winner.
bool ShowsFirstAhead(const BaseBetHandler& scene) {
    if (const auto* bet = dynamic_cast<const CountingBetHandler*>(&scene))
        return std::stoi(bet->followerText1->text) > std::stoi(bet->followerText2->text);
    if (const auto* bet = dynamic_cast<const WhosRichBetHandler*>(&scene))
        return bet->moneyPos1->ChildCount() > bet->moneyPos2->ChildCount();
    // Option 1 wins the fight when the second fighter is the one who falls.
    if (const auto* bet = dynamic_cast<const ManFightBetHandler*>(&scene)) return bet->fighter2->IsIn("Fall");
    if (const auto* bet = dynamic_cast<const WomanRunBetHandler*>(&scene)) return bet->animator1->IsIn("Win");
    // A cast to a reference throws if the scene is of another type, so an unknown scene fails the
    // test instead of being taken for a reveal.
    const auto& reveal = dynamic_cast<const GenderRevealBetHandler&>(scene);
    return reveal.baby->material.color == reveal.babyPink;
}

TEST(Betting, EachSceneShowsTheWinnerThatIsPaid) {
    // Seconds from the start of each scene to its result. The race has no fixed length, so its
    // time is not checked.
    const std::pair<Turn, std::optional<float>> lengths[] = {{kFight, 3.5f},  {kRace, std::nullopt},
                                                             {kRiches, 4.3f}, {kReveal, 1.2f},
                                                             {kQuiz, 4.3f},   {kPopularity, 4.3f}};
    for (const auto& [turn, length] : lengths) {
        SCOPED_TRACE(turn);
        bool hasWon = false;
        bool hasLost = false;
        // Tries seeds from 1 upwards until option 1 has both won and lost. The limit of 20 ends
        // the search if one outcome does not turn up.
        for (std::uint64_t seed = 1; !hasWon || !hasLost; ++seed) {
            ASSERT_LT(seed, 20u) << "one option always wins";
            Bet bet(turn, 0, seed);
            bet.Tap({"Option1", "Play"});
            const float seconds = bet.SecondsUntil(BetState::BetComplete);
            if (length) {
                // The scene starts half a second after the play button, so the fight, for example,
                // is expected to take 4 seconds.
                EXPECT_NEAR(seconds, 0.5f + *length, 2 * kTwoFrames);
            }
            EXPECT_EQ(ShowsFirstAhead(*bet.level.currentBet), bet.level.isWin);
            (bet.level.isWin ? hasWon : hasLost) = true;
        }
    }
}

}  // namespace
}  // namespace playtest
