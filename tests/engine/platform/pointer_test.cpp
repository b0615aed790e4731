/*
 * Presses and releases are fed to the pointer, and frames are stepped to see what the game is told
 * of them in each. Watch turns a run of frames into one string, so an expectation shows the order
 * of events and the quiet frames too. A last test offers Device four addresses and sees which one
 * reaches its listener.
 */
#include "engine/platform/pointer.h"

#include "engine/platform/device.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

class Pointing : public EngineTest {
protected:
    // Steps, and spells what the game sees in each frame: d(own), h(eld), u(p).
    std::string Watch(int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            seen += fmt::format("{}{}{}|", Pointer::WentDown() ? "d" : "", Pointer::IsHeld() ? "h" : "",
                                Pointer::WentUp() ? "u" : "");
        }
        return seen;
    }
};

TEST_F(Pointing, NoQuickTapIsLost) {
    for (int tap = 0; tap < 2; ++tap) {
        Pointer::Press({1, 1});
        Pointer::Release();
    }
    // Both taps end before the first step, so each gets a frame of its own, with down and up
    // together and no h.
    EXPECT_EQ(Watch(3), "du|du||");
}

TEST_F(Pointing, ASwallowedFingerGetsItsReleaseAndThenNothing) {
    bool isAdUp = false;
    Application::OnPhase(FramePhase::InterfaceEvents).Add(scene, [&] {
        if (isAdUp) Pointer::Swallow();
    });
    Pointer::Press({1, 1});
    EXPECT_EQ(Watch(2), "dh|h|");
    isAdUp = true;
    EXPECT_EQ(Watch(2), "u||");
    Pointer::Release();
    Pointer::Press({1, 1});
    EXPECT_EQ(Watch(2), "||");
    isAdUp = false;
    Pointer::Release();
    Pointer::Press({1, 1});
    EXPECT_EQ(Watch(2), "|dh|");
    // A pause lets go of a held finger, and the game sees that as one release.
    Application::SetPaused(true);
    EXPECT_EQ(Watch(2), "u||");
}

TEST_F(Pointing, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    Device::OnOpenUrl().Add(scene, [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "https://a\nb", "https://example.com/"})
        Device::OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/"});
}

}  // namespace
