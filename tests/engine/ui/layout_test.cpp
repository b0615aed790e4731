/*
 * Checks where rectangles land on the screen once a frame has laid out their canvas: after a
 * change of screen size, a change of parent, and in a stack of text bubbles. Each test places
 * objects relative to an anchor, calls Step so that the layout runs, and compares the resulting
 * positions. The canvas comes from the shared fixture, with its top right corner at (540, 960) to
 * begin with.
 */
#include "engine/ui/layout.h"

#include "engine/core/template.h"
#include "engine/platform/screen.h"
#include "engine/ui/queries.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

using CanvasLayout = CanvasTest;

Vec3 OnScreen(const Object& object) {
    return {*ScreenPositionOf(object), 0};
}

TEST_F(CanvasLayout, AnchorsHoldThroughAResizeAndKeepWhatATweenMoved) {
    Object& safe = AddRect(canvas, "Safe");
    safe.Add<FitToSafeArea>();
    Object& corner =
        AddRect(safe, "Corner", {.anchor = anchor::kTopRight, .at = {-40, -50}, .size = {20, 20}});
    EXPECT_TRUE(IsNear(OnScreen(corner), {500, 910, 0}));

    corner.SetLocalPosition(corner.LocalPosition() + Vec3(-10, 0, 0));
    Screen::SetSize(1080, 2520);
    Screen::SetSafeArea({{0, 60}, {1080, 2360}});
    Step();
    // The scale is now 1080 / 540 = 2 and the safe area's top right is (1080, 60 + 2360), so x is
    // 1080 - 50 * 2 = 980 and y is 2420 - 50 * 2 = 2320.
    EXPECT_TRUE(IsNear(OnScreen(corner), {980, 2320, 0}, 0.01f));
    EXPECT_TRUE(IsNear({corner.Get<RectTransform>().AnchoredPosition(), 0}, {-50, -50, 0}));
}

TEST_F(CanvasLayout, ARectangleMadeOutsideACanvasFindsItsAnchorAndAReparentedOneStaysPut) {
    Object& late = AddRect(scene, "Late", {.anchor = anchor::kBottom, .at = {0, 30}});
    late.SetParent(canvas, false);
    Step();
    EXPECT_TRUE(IsNear(OnScreen(late), {270, 30, 0}));

    late.SetParent(AddRect(canvas, "Box", {.at = {100, 100}, .size = {50, 50}}));
    Step();
    EXPECT_TRUE(IsNear(OnScreen(late), {270, 30, 0}));
}

TEST_F(CanvasLayout, AStackLinesUpCopiesThatGrowWithTheirText) {
    Object& list = AddRect(canvas, "List", {.anchor = anchor::kTop, .size = {300, 0}, .pivot = anchor::kTop});
    auto& stack = list.Add<StackLayout>();
    stack.spacing = 10;
    stack.padding = 5;
    stack.fitToContent = true;

    Object& first = AddRect(list, "Bubble", {});
    auto& fit = first.Add<FitToText>();
    fit.text = AddText(first, "Text", Stretched(), "one line", 20);
    fit.padding = {8, 8};
    AddRect(list, "Hidden", {.size = {99, 99}}).SetActive(false);
    // The copy's FitToText must measure the copy's own text. If it still pointed at the first one,
    // this bubble would be 40 high and not 64.
    Object& second = Instantiate(first, list);
    second.FindInChildren<Text>()->text = "two\nlines";
    Step();

    EXPECT_NEAR(OnScreen(first).y, 960 - 5 - 20, 0.01f);
    // Padding, first bubble, one gap, half of the second: the inactive "Hidden" between them takes
    // up neither height nor spacing.
    EXPECT_NEAR(OnScreen(second).y, 960 - 5 - 40 - 10 - 32, 0.01f);
    EXPECT_NEAR(list.Get<RectTransform>().Size().y, 5 + 40 + 10 + 64 + 5, 0.01f);
}

}  // namespace
}  // namespace engine
