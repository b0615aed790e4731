/*
 * Works the debug panel as a user would, by taps and typed keys, and checks that each kind of
 * option reaches the page behind it. TestPage offers a flag, a text and an action, whose callbacks
 * write to its fields for the test to read. The fixture's tap also checks that the game does not
 * see the press.
 */
#include "sdk/debug_panel.h"

#include "engine/platform/keyboard.h"
#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "engine/ui/queries.h"
#include "sdk/debug_page.h"
#include "tests/support/engine_test.h"

namespace sdk {
namespace {

using namespace engine;

struct TestPage : DebugPage {
    std::vector<DebugOption> Options() override {
        return {{"Test", "Flag",
                 DebugOption::Flag{[this] { return flag; }, [this](bool value) { flag = value; }}},
                {"Test", "Text",
                 DebugOption::Text{[] { return ""; }, [this](std::string value) { text = value; }}},
                {"Test", "Action", DebugOption::Action([this] { ++actions; })}};
    }

    // The callbacks above hold `this`, so the page must outlive every use of its options.
    bool flag = false;
    std::string text;
    int actions = 0;
};

class DebugPanel : public EngineTest {
protected:
    void TapAt(Vec2 point) {
        Pointer::Press(point);
        // Press and release come before a single Step, so the whole tap falls within one frame.
        Pointer::Release();
        Step();
        EXPECT_FALSE(Pointer::WentDown()) << "the game saw the tap";
        Step(3);
    }

    // The window is centred, and its rows are 48 units apart.
    void TapRow(int row) { TapAt({56, Screen::Height() / 2 + 8 - 48 * row}); }
};

TEST_F(DebugPanel, AFingerAndTheKeysWorkItsOptions) {
    TestPage page;
    RegisterDebugPage(page);
    EnableDebugPanel();
    Step();
    TapAt(ScreenPositionOf(FindPressableButton("DebugOpen")->GetObject()).value());

    // Row 0 lies 8 units above the screen's middle, row 1 40 below it and row 2 88 below.
    TapRow(0);
    EXPECT_TRUE(page.flag);
    TapRow(1);
    // The backspace takes the x away again and the return ends the entry, which leaves "ab".
    for (const char key : {'a', 'x', '\b', 'b', '\r'}) {
        Keyboard::Press(key);
        Step(2);
    }
    EXPECT_EQ(page.text, "ab");
    TapRow(2);
    EXPECT_EQ(page.actions, 1);
    // No modal canvas may be left open once the action has run.
    EXPECT_FALSE(IsModalCanvasOpen());
}

}  // namespace
}  // namespace sdk
