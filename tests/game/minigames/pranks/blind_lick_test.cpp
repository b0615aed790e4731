/*
 * Checks when a hold fills the bar, when the partner looks, and what follows from each choice. A
 * full bar offers the choice of buttons, while being caught loses the level and offers none.
 * Parlour opens the level and gathers the objects that the tests read, and its shortcut sets the
 * bar by hand to reach the choice quickly. Endings are checked twice, first as the level's own
 * state and some seconds later as the game's result.
 */
#include "engine/ui/queries.h"
#include "game/minigames/pranks/blindlick/buttons.h"
#include "game/minigames/pranks/blindlick/character_controller.h"
#include "game/minigames/pranks/blindlick/door.h"
#include "game/minigames/pranks/blindlick/progress_bar.h"
#include "game/minigames/pranks/blindlick/spawner.h"
#include "sdk/local/local_setup.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::BlindLick;

struct Parlour {
    explicit Parlour(PlayOptions options = {}) : game("BlindLick", std::move(options)) {}

    // Starts play, and holds until the last lick has filled a nearly full bar.
    void SkipToTheChoice() {
        // Uses up the first touch, which fills nothing however long it lasts, so that the hold
        // below counts.
        game.Tap(game.ScreenCentre());
        bar.SetFillAmount(0.7f);
        game.Drag(game.ScreenCentre(), game.ScreenCentre(), 1);
    }

    // The order matters: the level is found in the game, the input through the level and the bar
    // through the input.
    Playthrough game;
    BlindLickLevelController& level = game.Find<BlindLickLevelController>();
    CharacterController& input = *level.characterController;
    Image& bar = *input.progressBar->progressbar;
};

// Gives the place of the person's current renderer in the list, or the list's size if it is not
// there.
int OutfitOf(const Visuals& person) {
    const auto& meshes = person.skinnedMeshRenderers;
    return static_cast<int>(std::find(meshes.begin(), meshes.end(), person.SkinnedMeshRenderer_()) -
                            meshes.begin());
}

TEST(BlindLick, OnlyALaterPressHeldPastItsGraceCounts) {
    Parlour parlour;
    Playthrough& game = parlour.game;
    // The first hold starts play and fills nothing, the second is within the grace, and the third
    // gives 0.1 for its 1.3 seconds.
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 1);
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 0.25f);
    EXPECT_EQ(parlour.bar.FillAmount(), 0);
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 1.3f);
    EXPECT_NEAR(parlour.bar.FillAmount(), 0.1f, 0.005f);
    EXPECT_FALSE(FindPressableButton("WinButton"));
}

TEST(BlindLick, ThePartnerLooksForTwoSecondsInSeven) {
    Parlour parlour;
    Playthrough& game = parlour.game;
    game.Press(game.ScreenCentre());
    EXPECT_NEAR(game.SecondsUntil([&] { return parlour.input.IsLooking(); }), 5, kTwoFrames);
    game.Release();
    // She is looking now, but a touch this short is not yet a lick and must not lose.
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 0.25f);
    EXPECT_EQ(parlour.level.State(), LevelState::Gameplay);
    // Sees this look out, so that the next two spans are measured from a change and give the full
    // 5 and 2 seconds.
    game.SecondsUntil([&] { return !parlour.input.IsLooking(); });
    EXPECT_NEAR(game.SecondsUntil([&] { return parlour.input.IsLooking(); }), 5, kTwoFrames);
    EXPECT_NEAR(game.SecondsUntil([&] { return !parlour.input.IsLooking(); }), 2, kTwoFrames);
}

// The hand that asks for a hold leaves while the banner warns, comes back when she looks away, and is done
// with the first lick.
TEST(BlindLick, TheHandAsksForAHoldOnlyWhileItIsSafe) {
    Parlour parlour;
    Playthrough& game = parlour.game;
    game.Tap(game.ScreenCentre());
    const Object* hint = Scenes::FindObject("HoldHint");
    ASSERT_TRUE(hint);
    const Object& hand = *hint;
    int warnedFrames = 0;
    int invitedAfterAWarning = 0;
    // A whole look and the stretch after it, with the bar empty.
    while (game.Now() < 9) {
        game.Step();
        const bool isWarned = game.Shows("Wait! She's looking!");
        warnedFrames += isWarned;
        // Counts the hand only after the first warning, so that its earlier showing cannot pass
        // for a return.
        invitedAfterAWarning += warnedFrames > 0 && hand.IsActiveInHierarchy();
        // In each frame exactly one of the two is shown, the hand or the warning.
        ASSERT_NE(hand.IsActiveInHierarchy(), isWarned) << "at " << game.Now() << " s";
    }
    EXPECT_GT(warnedFrames, 0);
    EXPECT_GT(invitedAfterAWarning, 0);
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 0.5f);
    ASSERT_GT(parlour.bar.FillAmount(), 0);
    EXPECT_FALSE(hand.IsActiveInHierarchy());
}

TEST(BlindLick, FillingTheBarUnderHerEyesLosesAndOffersNoChoice) {
    Parlour parlour;
    Playthrough& game = parlour.game;
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([&] { return parlour.input.IsLooking(); });
    parlour.bar.SetFillAmount(0.7119f);
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return parlour.level.State() == LevelState::LoseLevel; });
    // The bar still runs up to full after the loss, and even then no button may appear. This half
    // second and the 2.5 below put the result three seconds after the loss.
    game.Wait(0.5f);
    EXPECT_EQ(parlour.bar.FillAmount(), 1);
    EXPECT_FALSE(FindPressableButton("WinButton"));
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 2.5f, kTwoFrames);
}

TEST(BlindLick, TheFirstChoiceHoldsAndEndsFiveSecondsLater) {
    struct Case {
        const char* button;
        GameState result;
        int wins;
        bool opensTheDoor;
    };
    for (const Case& choice :
         {Case{"WinButton", GameState::Complete, 1, false}, Case{"FailButton", GameState::Fail, 0, true}}) {
        SCOPED_TRACE(choice.button);
        Parlour parlour;
        Playthrough& game = parlour.game;
        parlour.SkipToTheChoice();
        game.TapButton(choice.button);
        // Called directly, as a late second choice. Had it been accepted, the level would be in
        // Pause, as it is after the VIP button in the next test.
        parlour.level.buttons->VipButtom();
        EXPECT_NE(parlour.level.State(), LevelState::Pause);
        game.Wait(4.5f);
        const Door& door = *parlour.level.door;
        // The door counts as open when it faces the way openPos does, which is expected after
        // FailButton and not after WinButton.
        EXPECT_EQ(IsNear(door.door->Forward(), door.openPos->Forward(), 0.01f), choice.opensTheDoor);
        EXPECT_NEAR(game.SecondsUntil(choice.result), 0.5f, 2 * kTwoFrames);
        EXPECT_EQ(game.Stored("LickIndexCounter"), choice.wins);
    }
}

TEST(BlindLick, EvenASkippedVideoEarnsTheVipEnding) {
    Parlour parlour;
    parlour.game.Wait(2);
    parlour.SkipToTheChoice();
    parlour.game.TapButton("VipButton");
    EXPECT_EQ(parlour.level.State(), LevelState::Pause);
    parlour.game.TapButton("AdSkip");
    // Skipping the video leads out of Pause to the VIP state, and the five seconds to the result
    // run from there.
    parlour.game.SecondsUntil([&] { return parlour.level.State() == LevelState::VipButton; });
    EXPECT_NEAR(parlour.game.SecondsUntil(GameState::Complete), 5, 2 * kTwoFrames);
}

TEST(BlindLick, OffersNoVipChoiceWithoutAVideo) {
    // The ads are made to fail through prepare because Parlour's constructor already opens the
    // level.
    Parlour parlour({.prepare = [] {
        sdk::LocalSetup::Current()[sdk::ServiceId::Ads].mode = sdk::ServiceMode::Failing;
    }});
    // The same wait as in the test above, so the missing button is down to the failing ads.
    // WinButton shows that the choice itself is open.
    parlour.game.Wait(2);
    parlour.SkipToTheChoice();
    EXPECT_TRUE(FindPressableButton("WinButton"));
    EXPECT_FALSE(FindPressableButton("VipButton"));
}

TEST(BlindLick, OutfitsAreTheUsualOnesUnlessTheCountIsOdd) {
    for (const int wins : {0, 1, 2, 3, 5, 7}) {
        const Parlour parlour(
            {.stored = {{"LickIndexCounter", wins}}, .seed = static_cast<std::uint64_t>(wins)});
        const Spawner& cast = *parlour.level.spawner;
        const bool isEven = wins % 2 == 0;
        // Compares two truths, so it also forbids outfit 8 when the count is odd: with 3 wins the
        // player may wear any other. Zero counts as even.
        EXPECT_EQ(OutfitOf(cast.PlayerVisual()) == 8, isEven);
        EXPECT_EQ(OutfitOf(cast.TargetVisual()) == 2, isEven);
        // Whatever the count, neither the target nor the player may share the enemy's outfit
        // index.
        EXPECT_NE(OutfitOf(cast.TargetVisual()), OutfitOf(cast.EnemyVisual()));
        EXPECT_NE(OutfitOf(cast.PlayerVisual()), OutfitOf(cast.EnemyVisual()));
    }
}

}  // namespace
}  // namespace playtest
