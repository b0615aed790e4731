#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/game/game_test.h"

// A hand that shows what to do leaves the words that say it in view.
namespace playtest {
namespace {

// Where a label's words are on the screen: its lines, centred in its rectangle.
std::optional<Box> WordsOf(const Object& part) {
    const Text* label = part.Find<Text>();
    const std::optional<Box> area = ScreenBoundsOf(part);
    if (!label || label->text.empty() || !area || area->IsEmpty()) return std::nullopt;
    const Box local = BoundsOf(part);
    const float scale = area->Size().x / local.Size().x;
    const Vec2 half = LayOutText(label->text, label->format, local.Size()).extent * scale / 2.0f;
    return Box{area->Centre() - half, area->Centre() + half};
}

// The words of the task lines on screen, and of what stands over them.
std::vector<Box> TaskWords() {
    std::vector<Box> words;
    for (Object* root : Scenes::Roots()) {
        root->ForEachInTree([&](Object& banner) {
            if (!banner.IsActive() || banner.name != "TaskBanner") return;
            banner.ForEachInTree([&](const Object& part) {
                if (const std::optional<Box> line = part.IsActive() ? WordsOf(part) : std::nullopt)
                    words.push_back(*line);
            });
        });
    }
    return words;
}

struct HintCase {
    std::string level;
    std::string hint;
    // Whether the hint waits for the touch that starts the level.
    bool isShownInPlay = false;
    // Whether the hint has done its work once the level has started.
    bool leavesAtTheFirstTouch = false;
    StoredValues stored;
};

// Runner's swipe hint, and the one hand that the hold pranks place beside their coach.
const HintCase kCases[] = {
    {.level = "Runner", .hint = "SwipeHint", .leavesAtTheFirstTouch = true, .stored = {{"RunnerCount", 4}}},
    {.level = "LegTouch", .hint = "Tutorial", .isShownInPlay = true},
    {.level = "HandHold", .hint = "Tutorial", .isShownInPlay = true},
    {.level = "BlindLick", .hint = "HoldHint", .isShownInPlay = true},
    {.level = "Dokelette", .hint = "Tutorial", .isShownInPlay = true},
};

bool IsShown(Object& hint) {
    return hint.IsActive() && hint.Get<CanvasGroup>().alpha > 0 && !DrawnBounds(hint).IsEmpty();
}

// Starts the level if the hint waits for that, and calls `look` in each frame of a whole to and fro of the
// hand while the hint is shown, until `look` answers false.
void Watch(const HintCase& tried, glm::ivec2 screen,
           const std::function<bool(Object& hint, int frame)>& look) {
    Playthrough game(tried.level, {.stored = tried.stored, .screenSize = screen});
    if (tried.isShownInPlay) game.Tap(game.ScreenCentre());
    Object& hint = *Scenes::FindObject(tried.hint);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.Step();
        if (IsShown(hint) && !look(hint, frame)) return;
    }
}

// For a whole to and fro of the hand, and while the task line gives way to the coach.
TEST(HandHints, LeaveTheTaskLineInView) {
    for (const HintCase& tried : kCases) {
        SCOPED_TRACE(tried.level);
        // The task banner leaves before the coach comes in, so for a moment the hint may have no words beside
        // it.
        int framesBesideWords = 0;
        Watch(tried, PlayOptions{}.screenSize, [&](Object& hint, int frame) {
            const std::vector<Box> words = TaskWords();
            if (words.empty()) return true;
            ++framesBesideWords;
            const Box hand = DrawnBounds(hint);
            const bool isCovered =
                std::ranges::any_of(words, [&](const Box& line) { return hand.Overlaps(line); });
            EXPECT_FALSE(isCovered) << "after " << frame << " frames";
            return !isCovered;
        });
        EXPECT_GT(framesBesideWords, 0) << "the hint never showed beside the task line";
    }
}

// The design's screen, the slimmest that is drawn on (a window wider than the design has bars at its sides,
// and a slimmer one at its top and bottom), and a large one.
const glm::ivec2 kScreens[] = {{540, 960}, {360, 840}, {1440, 2560}};

// All of the hand, its cursor and its trail, in each pose and at each size.
TEST(HandHints, StayWhollyOnTheScreen) {
    for (const glm::ivec2& screen : kScreens) {
        for (const HintCase& tried : kCases) {
            SCOPED_TRACE(tried.level + " on " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            int framesShown = 0;
            Watch(tried, screen, [&](Object& hint, int frame) {
                ++framesShown;
                const Box drawn = DrawnBounds(hint);
                const bool isInside = Box{Vec2(0), Screen::Size()}.Intersection(drawn) == drawn;
                EXPECT_TRUE(isInside) << "after " << frame << " frames, from (" << drawn.min.x << ", "
                                      << drawn.min.y << ") to (" << drawn.max.x << ", " << drawn.max.y << ")";
                return isInside;
            });
            EXPECT_GT(framesShown, 0) << "the hint never showed";
        }
    }
}

// A hint that shows how to start the level is out of the way as soon as the level has started.
TEST(HandHints, LeaveWithTheTouchThatTheyAskFor) {
    constexpr float kLeavingSeconds = 0.25f;
    for (const HintCase& tried : kCases) {
        if (!tried.leavesAtTheFirstTouch) continue;
        SCOPED_TRACE(tried.level);
        Playthrough game(tried.level, {.stored = tried.stored});
        Object& hint = *Scenes::FindObject(tried.hint);
        game.Wait(1);
        ASSERT_TRUE(IsShown(hint));
        game.Tap(game.ScreenCentre());
        game.Wait(kLeavingSeconds);
        EXPECT_FALSE(IsShown(hint));
    }
}

}  // namespace
}  // namespace playtest
