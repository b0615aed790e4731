/*
 * Plays the classroom story through its buttons and checks which replies, videos and endings
 * follow from each choice. Routes from the shared player cover the timing of the endings, while
 * the other tests press the buttons one by one. A video can be closed after watching, skipped or
 * made to fail, and only the first unlocks a VIP choice. Buttons appear as the story moves on, so
 * each choice first waits for its button.
 */
#include <algorithm>

#include "engine/animation/humanoid.h"
#include "engine/ui/queries.h"
#include "game/minigames/puzzles/classroom/button_controller.h"
#include "game/minigames/puzzles/classroom/gameplay_controller.h"
#include "sdk/local/local_setup.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::ClassRoom;

void Begin(Playthrough& game) {
    game.Wait(0.5f);
    game.Tap(game.ScreenCentre());
}

// Lets the button grow to its full size first.
void Choose(Playthrough& game, std::string_view button) {
    // Buttons come up only when the story reaches them, so this waits for the button rather than
    // for a fixed time.
    game.SecondsUntil([&] { return FindPressableButton(button) != nullptr; });
    game.Wait(0.6f);
    game.TapButton(button);
}

TEST(ClassRoom, EachEndingIsReportedAfterItsOwnDelay) {
    const struct {
        const char* route;
        GameState result;
        float seconds;
    } endings[] = {{"fail", GameState::Fail, 2},
                   {"rude", GameState::Fail, 2},
                   {"refuse", GameState::Fail, 2.1f},
                   {"win", GameState::Complete, 3}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.route);
        Playthrough game("ClassRoom");
        Player::Of("ClassRoom").RouteTo(ending.route).play(game);
        // Once a route has been played, none of these buttons may take another press, or the
        // ending could still be changed.
        EXPECT_TRUE(std::ranges::none_of(game.Find<ButtonController>().button1, [](const auto& button) {
            // The lambda is generic, so the type of button is dependent and the template keyword
            // is needed to parse Get<Button>.
            return CanBePressed(button->template Get<Button>());
        }));
        EXPECT_NEAR(game.SecondsUntil(ending.result), ending.seconds, kTwoFrames + kOneFrame);
    }
}

TEST(ClassRoom, APleasantReplyIsWrittenOnTheNoteAndLeadsToAKiss) {
    Playthrough game("ClassRoom");
    const ButtonController& choices = game.Find<ButtonController>();
    const GameplayController& acting = game.Find<GameplayController>();
    Begin(game);
    Choose(game, "AnswerButton");
    Choose(game, "PleasantButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shows(choices.textWin));
    EXPECT_FALSE(game.Shows(choices.textLose));
    // Counted after the one-second wait above, so the second part starts about 2.35 s after the
    // reply.
    EXPECT_NEAR(game.SecondsUntil([&] { return acting.secondPart->IsActive(); }), 1.35f, 0.1f);

    Choose(game, "KissButton");
    game.Wait(2.5f);
    const KissingRig& kiss = game.Find<KissingRig>();
    const auto lipsOf = [](const KissingRig::Partner& partner) {
        return partner.body->GetObject().Get<Humanoid>().Lips().Position();
    };
    // The faces must really meet: the lips may be at most 0.1 apart.
    EXPECT_TRUE(IsNear(lipsOf(kiss.partner1), lipsOf(kiss.partner2), 0.1f));
}

TEST(ClassRoom, TheVipReplyNeedsItsVideoWatchedToTheEnd) {
    Playthrough game("ClassRoom");
    Begin(game);
    Choose(game, "AnswerButton");
    Choose(game, "VipReplyButton");
    game.TapButton("AdSkip");
    game.Wait(4);
    EXPECT_FALSE(game.Shows("I cheat on you!"));
    // A skipped video costs nothing: the ordinary reply is still on offer, and the VIP one can be
    // tried again below.
    EXPECT_TRUE(FindPressableButton("PleasantButton"));

    game.TapButton("VipReplyButton");
    game.TapButton("AdClose");
    game.Wait(1);
    EXPECT_TRUE(game.Shows(" I cheat on you!"));
    EXPECT_FALSE(FindPressableButton("PleasantButton"));
}

TEST(ClassRoom, OnlyAWatchedVideoBuysTheMovieEnding) {
    for (const bool isWatched : {true, false}) {
        Playthrough game("ClassRoom");
        Begin(game);
        for (const char* button : {"AnswerButton", "PleasantButton", "VipKissButton"}) Choose(game, button);
        game.TapButton(isWatched ? "AdClose" : "AdSkip");
        // After a skip the choice is still open, so the plain kiss is needed to reach an ending.
        // Both ways complete the level, and only the watched video shows the closing title.
        if (!isWatched) Choose(game, "KissButton");
        game.Wait(2.5f);
        EXPECT_EQ(game.Shows("The End"), isWatched);
        game.SecondsUntil(GameState::Complete);
    }
}

TEST(ClassRoom, WithoutAVideoNoVipChoiceIsOffered) {
    // Handed to the playthrough as its prepare step, so that the ads service is set to fail for
    // this game.
    const auto failAds = [] {
        sdk::LocalSetup::Current()[sdk::ServiceId::Ads].mode = sdk::ServiceMode::Failing;
    };
    Playthrough game("ClassRoom", {.prepare = failAds});
    Begin(game);
    Choose(game, "AnswerButton");
    game.Wait(2);
    EXPECT_FALSE(FindPressableButton("VipReplyButton"));
    Choose(game, "PleasantButton");
    game.Wait(6);
    EXPECT_TRUE(FindPressableButton("KissButton"));
    EXPECT_FALSE(FindPressableButton("VipKissButton"));

    // No button leads here without a video, so the ending is called directly; it must still
    // complete the level.
    game.Find<ButtonController>().LastWinVip(game.Find<KissingRig>());
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 3, kTwoFrames);
}

}  // namespace
}  // namespace playtest
