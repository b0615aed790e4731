/*
 * Puts a finger on screen and world canvases and checks which controls answer and whether the game
 * sees the touch as well. The fixture's Press, Move and Release each run a frame, so a Tap takes
 * two, and Tap returns what the game saw at the press. The buttons it makes all add to the same
 * `clicks`, so a test with several of them checks their sum.
 */
#include "engine/ui/controls.h"

#include "engine/render/camera.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

using Controls = CanvasTest;

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheButtonAndReachesTheGameToo) {
    NewButton(canvas);
    // The button reaches 50 units from the centre each way, so this is just inside its corner.
    EXPECT_TRUE(Tap({49, 49}));
    EXPECT_EQ(clicks, 1);

    // Sliding off before letting go is no click, and neither is sliding on after pressing
    // elsewhere.
    Press({0, 0});
    Move({80, 0});
    Release();
    Press({80, 0});
    Move({0, 0});
    Release();
    EXPECT_EQ(clicks, 1);

    // Goes to Pointer directly because the fixture's Press would run a frame between press and
    // release.
    Pointer::Press(CanvasToScreen({}));
    Release();
    EXPECT_EQ(clicks, 2) << "a tap within one frame";
}

TEST_F(Controls, WhatKeepsAButtonFromBeingPressed) {
    struct Case {
        const char* name;
        bool works;
        void (*change)(Object& panel);
    };
    const Case cases[] = {
        {"scale zero", false, [](Object& panel) { panel.Child(0).SetLocalScale(0); }},
        {"inactive", false, [](Object& panel) { panel.SetActive(false); }},
        {"faded out", true, [](Object& panel) { panel.Add<CanvasGroup>().alpha = 0; }},
        {"group not interactable", false,
         [](Object& panel) { panel.Add<CanvasGroup>().interactable = false; }},
        {"group not blocking", false, [](Object& panel) { panel.Add<CanvasGroup>().blocksRaycasts = false; }},
        {"under a picture", true, [](Object& panel) { AddImage(panel, "Cover", Stretched(), Color()); }},
        {"under a blocker", false,
         [](Object& panel) { AddImage(panel, "Cover", Stretched(), Color()).blocksControls = true; }},
        {"clipped away", false,
         [](Object& panel) {
             // The window spans x = 175 to 225, so a touch at the centre falls outside the clip.
             Object& window = AddRect(panel, "Window", {.at = {200, 0}, .size = {50, 50}});
             window.Add<ClipRect>();
             panel.Child(0).SetParent(window);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& panel = AddRect(canvas, "Panel");
        NewButton(panel);
        test.change(panel);
        clicks = 0;
        // The query and a real tap must agree in each case.
        EXPECT_EQ(FindPressableButton("Button") != nullptr, test.works);
        // The canvas passes touches through, so the game sees the tap even where the button does
        // not react.
        EXPECT_TRUE(Tap());
        EXPECT_EQ(clicks, test.works ? 1 : 0);
        // Removed at once, so that the next case finds only its own button under the same name.
        panel.DestroyNow();
    }
}

TEST_F(Controls, AModalCanvasTakesEveryTouchAndLetsGoOfAHeldFinger) {
    NewButton(canvas);
    Press({0, 0});
    Object& popup = NewCanvas(sort_order::kPopup, CanvasPointer::Modal);
    Button& close = NewButton(popup, {0, 200});
    close.onClick.Add(close, [&] { popup.DestroyNow(); });
    // The popup opens under a held finger. The game is told that the finger went up, and the
    // button below gets no click from the later release.
    Step();
    EXPECT_TRUE(Pointer::WentUp());
    Release();

    EXPECT_FALSE(Tap());
    EXPECT_EQ(clicks, 0);
    // This click closes the popup and is the first to count. The game sees neither its press nor
    // its release, though the popup is gone by then.
    EXPECT_FALSE(Tap({0, 200}));
    EXPECT_FALSE(Pointer::WentUp());
    EXPECT_TRUE(Tap());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ABannerSwallowsOnlyPressesOnItself) {
    NewButton(canvas);
    AddImage(NewCanvas(sort_order::kBanner, CanvasPointer::SwallowOnGraphics), "Banner",
             {.at = {0, -40}, .size = {320, 50}}, Color());
    // The banner covers y = -65 to -15, over the lower part of the button, so a touch at -30 is
    // swallowed and one at 30 gets through.
    EXPECT_FALSE(Tap({0, -30}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Tap({0, 30}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonsInTheWorldAreHitWhereTheCameraSeesThem) {
    const auto& camera = scene.Create("Camera", {0, 0, -5}).Add<Camera>();
    Object& sign = scene.Create("Sign", {0.5f, 1, 0});
    sign.SetEulerAngles({0, 40, 0});
    const Button& inWorld = NewButton(AddWorldCanvas(sign, "Canvas", {100, 100}, 0.4f));
    // The pin hangs two metres below the sign, at (0.5, -1, 0) in the world.
    const Button& pinned = NewButton(AddPinnedCanvas(sign, "Pin", {0, -2, 0}));

    const Vec2 signOnScreen = camera.WorldToScreenPoint(sign.Position());
    EXPECT_LT(glm::distance(*ScreenPositionOf(inWorld.GetObject()), signOnScreen), 0.1f);
    Tap(ScreenToCanvas(signOnScreen));
    // A pinned button keeps its size in canvas units, so 45 off its centre is still on it.
    Tap(ScreenToCanvas(camera.WorldToScreenPoint({0.5f, -1, 0})) + Vec2(45, 45));
    // This tap is well above the small button on the sign and must miss, which leaves two clicks.
    Tap(ScreenToCanvas(signOnScreen) + Vec2(0, 80));
    EXPECT_EQ(clicks, 2);

    // The camera stands at z = -5 and looks along +z, so the sign is now behind it.
    sign.SetPosition({0, 0, -10});
    EXPECT_FALSE(CanBePressed(inWorld) || CanBePressed(pinned)) << "behind the camera";
}

TEST_F(Controls, TogglesFlipAndSlidersFollowTheFingerWithinTheirLimits) {
    auto& toggle = AddRect(canvas, "Toggle", {.at = {0, 200}, .size = {50, 50}}).Add<Toggle>();
    std::vector<bool> changes;
    toggle.onValueChanged.Add(toggle, [&](bool isOn) { changes.push_back(isOn); });
    Tap({0, 200});
    // The toggle is already on, so setting it reports no change, and the list holds only the two
    // taps.
    toggle.SetIsOn(true);
    Tap({0, 200});
    EXPECT_EQ(changes, std::vector({true, false}));

    Image& track = AddImage(canvas, "Slider", {.size = {200, 20}}, Color());
    auto& slider = track.GetObject().Add<Slider>();
    slider.maxValue = 8;
    slider.fill = track;
    // The track runs from -100 to 100, so -50 is a quarter of the way and gives 0.25 * 8 = 2.
    Press({-50, 0});
    EXPECT_NEAR(slider.Value(), 2, 1e-3f);
    EXPECT_NEAR(track.FillAmount(), 0.25f, 1e-3f);
    // A held slider follows the finger even off the track, and the value stops at the maximum.
    Move({250, 90});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(Controls, ALinkIsFoundUnderItsWordsOnly) {
    const Text& label =
        AddText(canvas, "Terms", {.size = {500, 40}}, "oooooo <link=\"https://a.example\">oooooo</link>", 30);
    // The line is centred, so its linked half lies to the right and its plain half to the left. A
    // point 60 from the middle is outside the box, which is 40 high.
    EXPECT_EQ(label.LinkAt(CanvasToScreen({50, 0})), "https://a.example");
    EXPECT_FALSE(label.LinkAt(CanvasToScreen({-50, 0})));
    EXPECT_FALSE(label.LinkAt(CanvasToScreen({50, 60})));
}

TEST_F(Controls, VisibleTextsLeaveOutWhatAPlayerCannotSee) {
    const auto addText = [&](const char* text, Vec2 at = {}) -> Object& {
        return AddText(canvas, "Text", {.at = at, .size = {100, 40}}, text, 20).GetObject();
    };
    addText("covered");
    // Later children lie on top, so this hides the text added before it but not those added after.
    Image& cover = AddImage(canvas, "Cover", Stretched(), Color());
    addText("<link=a>shown</link>");
    addText("faded").Add<CanvasGroup>().alpha = 0;
    addText("shrunk").SetLocalScale(0);
    addText("off screen", {900, 0});
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"shown"});

    // A cover that lets some light through no longer counts as hiding the text.
    cover.color.a = 0.5f;
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"covered", "shown"}));
}

}  // namespace
}  // namespace engine
