/*
 * Types on the keypad level and checks how it handles a wrong and a right price. The fixture
 * starts play, then types by pressing the key whose label begins with each digit. Both tests type
 * more than the keypad should accept, to show when it stops listening.
 */
#include <algorithm>

#include "game/minigames/puzzles/enternumber/level_controller.h"
#include "game/minigames/puzzles/enternumber/number_choose.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::EnterNumber;

class EnterNumber : public testing::Test {
protected:
    EnterNumber() {
        game.Tap(game.ScreenCentre());
        game.Wait(1.2f);
    }

    void Type(const std::string& digits) {
        for (const char digit : digits) {
            // The result is used unchecked, so each digit must have a key.
            const auto key =
                std::ranges::find(keypad.textes, digit, [](auto& label) { return label->text[0]; });
            game.Press(game.ScreenPointOf((*key)->GetObject()));
            game.Release();
        }
    }

    Playthrough game{"EnterNumber"};
    NumberChoose& keypad = game.Find<NumberChoose>();
    // Drops the leading character of the price label and keeps the digits to type.
    const std::string price = keypad.price->text.substr(1);
};

TEST_F(EnterNumber, AWrongEntryLocksTheKeysBrieflyAndIsCleared) {
    // Moves the first digit to the end, as 472 to 724. Only a price of equal digits would stay the
    // same, which the next line rules out.
    const std::string wrong = price.substr(1) + price[0];
    ASSERT_NE(wrong, price);
    // The extra digit comes after a full entry and must not reach the screen.
    Type(wrong + wrong[0]);
    EXPECT_EQ(keypad.screenText->text, wrong);
    game.Wait(0.35f);
    EXPECT_EQ(keypad.screenText->text, "");
    EXPECT_EQ(keypad.screenText->color, keypad.red);
    game.Wait(2);
    EXPECT_EQ(keypad.screenText->color, Color::Hex(0xffffff));
    EXPECT_EQ(game.State(), GameState::GamePlay);
}

TEST_F(EnterNumber, ThePriceWinsAfterAPauseInWhichTheKeysAreDead) {
    LevelController& level = *LevelController::instance;
    std::vector<LevelController::LevelStates> announced;
    level.onLevelStateChanged.Add(level, [&](auto state) { announced.push_back(state); });

    Type(price);
    const float typedAt = game.Now();
    // The keys are dead during the pause: a second entry must neither extend the text nor announce
    // another win.
    Type(price);
    EXPECT_EQ(keypad.screenText->text, price);
    game.SecondsUntil(GameState::Complete);
    EXPECT_NEAR(game.Now() - typedAt, 1.2f, kTwoFrames);
    EXPECT_EQ(announced, std::vector{LevelController::LevelStates::Win});
}

}  // namespace
}  // namespace playtest
