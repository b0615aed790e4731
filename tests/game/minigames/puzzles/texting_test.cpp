/*
 * Runs chat scenarios through the texting game and checks bubbles, replies, timing and endings,
 * and that the loader refuses a faulty file and says where the fault is. Play loads a scenario
 * from JSON into the manager and then taps Start, in that order, because Start picks from the
 * scenarios held at that moment. With a single scenario the stored count of 7 still finds it, as 7
 * % 1 is 0.
 */
#include "engine/ui/queries.h"
#include "game/minigames/puzzles/texting/texting_manager.h"
#include "game/minigames/puzzles/texting/visual.h"
#include "tests/game/game_test.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

using MiniGames::Texting::TextingManager;
using State = TextingScenario::State;
using Type = TextingScenario::Type;

class Texting : public testing::Test {
protected:
    void Play(std::string_view json) {
        const TemporaryFolder folder;
        folder.Write("chat.json", json);
        manager.scenarios = LoadTextingScenarios(folder.Path());
        game.TapButton("Start");
    }

    float SecondsUntilBubble(int number) {
        return game.SecondsUntil([&] { return screen.ChildCount() >= number; });
    }

    Playthrough game{"Texting", {.stored = {{"textingScenario", 7}, {"textingEnvironment", 4}}}};
    TextingManager& manager = game.Find<TextingManager>();
    Object& screen = *manager.phone->screen;
};

TEST_F(Texting, ConversationsAndBackdropsTakeTurns) {
    EXPECT_TRUE(game.Find<Minigames::Texting::Visual>().environments->Child(1).IsActive());
    // The backdrop's count has moved from 4 to 5 before Start is tapped.
    EXPECT_EQ(game.Stored("textingEnvironment"), 5);
    game.TapButton("Start");
    EXPECT_EQ(game.State(), GameState::GamePlay);
    // The stored count is wrapped by the number of scenarios when it is used, but is itself stored
    // unwrapped, as 8.
    EXPECT_EQ(manager.CurrentState(), &manager.scenarios.at(7 % manager.scenarios.size()).scenario);
    EXPECT_EQ(game.Stored("textingScenario"), 8);
}

TEST_F(Texting, ANodeIsReadEachSecondOfRealTime) {
    // At this scale a real second is 0.1 on the clock that SecondsUntil reads. The second bubble
    // belongs to the third node, two reads after the first, which gives 0.2. The question between
    // them has no options and is passed over.
    Time::SetScale(0.1f);
    Play(R"([{"type": "IncomingMessage", "text": "Hi"}, {"type": "InputWithThree"},
             {"type": "SendingImage", "text": "👋"}, {"type": "Fail"}])");
    EXPECT_NEAR(SecondsUntilBubble(1), 0.025f, kOneFrame);
    EXPECT_NEAR(SecondsUntilBubble(2), 0.2f, kOneFrame);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 0.225f, kOneFrame);
}

TEST_F(Texting, OnlyTheFirstOfTwoFastTapsIsSent) {
    // The two branches end differently, so the ending also tells which reply counted: Reply2 leads
    // to Success, Reply1 would lead to Fail.
    Play(R"([{"type": "InputWithImages", "options": ["🍒", "🥕"],
              "branches": [[{"type": "Fail"}], [{"type": "Success"}]]}])");
    game.Wait(1);
    game.TapButton("Reply2");
    const float tappedAt = game.Now();
    game.TapButton("Reply1");
    game.Wait(2);
    ASSERT_EQ(screen.ChildCount(), 1);
    EXPECT_EQ(screen.FindInChildren<Image>()->sprite, Sprite::Emoji("🥕"));
    game.SecondsUntil(GameState::Complete);
    EXPECT_NEAR(game.Now() - tappedAt, 0.35f + 1 + 1.5f, 2 * kTwoFrames);
}

TEST_F(Texting, AnOptionWithoutItsReplyIsNotOffered) {
    State question{.type = Type::InputWithTwo, .inputMessages = {"Yes"}};
    question.states = {State{.type = Type::Success}};
    manager.scenarios = {{question}};
    game.TapButton("Start");
    game.Wait(1);
    EXPECT_FALSE(FindPressableButton("Reply2"));
    // The button cannot be pressed, so the option is called directly. It must leave the question
    // open, or Reply1 below would have nothing to answer.
    manager.Option(manager.textInputs->Child(1));
    game.TapButton("Reply1");
    game.SecondsUntil(GameState::Complete);
}

TEST_F(Texting, TheNewestBubbleStaysInView) {
    for (int line = 10; line < 30; ++line) manager.phone->Message("Line " + std::to_string(line), true);
    Play(R"([{"type": "SendingMessage", "text": "Stop"}, {"type": "Success"}])");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Stop"));
    EXPECT_TRUE(game.Shows("Line 26"));
    EXPECT_FALSE(game.Shows("Line 10"));
}

TEST(TextingScenario, AFaultIsNamedWithItsFileAndNode) {
    // Each complaint is a part of the expected message, beginning with the path to the node:
    // [0].branches[1] is the second branch of the first node. In the first case the question
    // without options passes, and the fault is that nothing ends the branch after node 1.
    const std::pair<const char*, const char*> faults[] = {
        {R"([{"type": "InputWithThree"}, {"type": "IncomingMessage", "text": "Hi"}])",
         "[1]: the branch stops"},
        {R"([{"type": "InputWithTwo", "options": ["a", "b"], "branches": [[{"type": "Fail"}]]}])",
         "[0]: give each option its branch"},
        {R"([{"type": "InputWithTwo", "options": ["a", "b"], "branches": [[{"type": "Fail"}], []]}])",
         "[0].branches[1]: the branch is empty"},
        {R"([{"type": "InputWithImages", "options": ["🍒"]}])", "[0]: give it two"},
        {R"([{"type": "Success"}, {"type": "Fail"}])", "[0]: what follows"},
        {R"([{"type": "Sucess"}])", "[0].type"},
    };
    const TemporaryFolder folder;
    for (const auto& [json, complaint] : faults) {
        folder.Write("chat.json", json);
        try {
            LoadTextingScenarios(folder.Path());
            // Reached when the loader throws nothing. It records the failure and lets the
            // remaining faults be tried.
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("chat.json"), std::string::npos) << message;
            EXPECT_NE(message.find(complaint), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace playtest
