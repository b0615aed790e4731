/*
 * Checks small helpers apart from the full framework: version comparison, the log, the backoff
 * timer, the safe area panel and the stacking of pictures. The two plain tests call a function and
 * look at its result. The others share a fixture with a scene, an app and a watched log, and they
 * step frames before they read what a component or timer has done.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"
#include "engine/ui/canvas.h"
#include "framework/core/common/exp_backoff.h"
#include "framework/core/common/extensions.h"
#include "framework/core/common/pelko_framework_safe_area.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/pelko_platform_specific.h"
#include "framework/core/startup/pelko_version_utils.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;
using Utilities = EngineTest;

TEST(Versions, AreComparedPieceByPiece) {
    // Pieces compare as numbers, so 10 beats 9, and a missing piece counts as 0, which puts "1.-1"
    // below "1". A piece that is no number or overflows also weighs as 0 here, while an empty
    // version equals 1.0 instead of being lower.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.10", "1.2.9", 1},     {"1.2", "1.2.0", 0}, {"1.2", "1.2.1", -1},
        {"1.3_internal", "1.3", 0}, {"2.x", "2.0", 0},   {"", "1.0", 0},
        {" +1,000 .1", "999.9", 1}, {"1.-1", "1", -1},   {"1.99999999999999999999", "1.0", 0}};
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(PelkoVersionUtils::CompareVersions(a, b), expected) << a;
        EXPECT_EQ(PelkoVersionUtils::CompareVersions(b, a), -expected) << a;
    }
}

TEST_F(Utilities, TheLogFiltersByLevelButAlwaysTellsItsListeners) {
    int heard = 0;
    PelkoLog::OnLog().Add(scene, [&heard](const std::string&, const std::string&) { ++heard; });
    using enum PelkoLogLevel;
    for (const auto& [level, infos, warnings] :
         {std::tuple(ERROR, 0, 0), {WARNING, 0, 1}, {DEBUG, 1, 1}, {NONE, 1, 1}}) {
        PelkoLog::SetLogLevel(level);
        for (const auto write : {PelkoLog::Log, PelkoLog::LogW, PelkoLog::LogE}) write("Tag", "Text");
        // The counts are those of one round, so Take has to remove what it finds. NONE filters
        // nothing, just like DEBUG.
        EXPECT_EQ(log.Take(LogLevel::Info, "[Pelko/Tag]: Text"), infos);
        EXPECT_EQ(log.Take(LogLevel::Warning, "[Pelko/Tag]: Text"), warnings);
        EXPECT_EQ(log.TakeErrors("[Pelko/Tag]: Text"), 1);
    }
    // Filtered lines are heard too: 4 levels times 3 writes.
    EXPECT_EQ(heard, 12);
}

TEST_F(Utilities, TheBackoffGrowsToAMinuteEvenIfItsCallbackThrowsUntilItIsStopped) {
    ExpBackoff backoff;
    int calls = 0;
    backoff.Init("Fetch", [&calls] {
        ++calls;
        throw std::runtime_error("Still down.");
    });
    const auto secondsOfRestart = [&] {
        const double start = Time::Now();
        // Restart runs once, in the first clause. The steps of 0.1 seconds overshoot a little,
        // hence the rounding below.
        for (const Task<> restart = backoff.Restart(); !restart.IsDone();) app.Step(0.1f);
        return std::lround(Time::Now() - start);
    };
    std::vector<long> waits(8);
    std::ranges::generate(waits, secondsOfRestart);
    EXPECT_THAT(waits, ElementsAre(1, 2, 5, 10, 25, 45, 60, 60));

    backoff.Restart();
    backoff.Stop();
    // The delay has reached 60 seconds by now, so 61 are enough to show that Stop cancelled the
    // call. Stop also resets the growth, as the next restart takes 1 second again.
    Wait(61);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(secondsOfRestart(), 1);
}

TEST_F(Utilities, TheSafeAreaPanelFollowsTheScreenOnTheAxesThatItIsGiven) {
    Object& panel = AddRect(MakeScreenCanvas(scene.Create("Canvas")), "Panel");
    auto& safeArea = panel.Add<PelkoFrameworkSafeArea>();
    const auto anchors = [&] {
        Step();
        return Vec4(panel.Get<RectTransform>().AnchorMin(), panel.Get<RectTransform>().AnchorMax());
    };
    EXPECT_EQ(anchors(), Vec4(0, 0, 1, 1));

    safeArea.ConformY = false;
    PelkoFrameworkSafeArea::Sim() = PelkoFrameworkSafeArea::SimDevice::iPhoneX;
    // The width is 540: 135 / 540 = 0.25 and (135 + 270) / 540 = 0.75. The y axis stays full
    // because ConformY is off, and the simulated phone has no say before the platform is the
    // editor.
    Screen::SetSafeArea({{135, 96}, {270, 768}});
    EXPECT_EQ(anchors(), Vec4(0.25f, 0, 0.75f, 1));

    safeArea.ConformY = true;
    Device::Info().platform = Platform::Editor;
    Screen::SetSize(1125, 2436);
    // These are the phone's own insets: 102 / 2436 = 0.0419 and 2304 / 2436 = 0.9458.
    EXPECT_LT(glm::distance(anchors(), Vec4(0, 0.04187192f, 1, 0.9458128f)), 1e-5f);

    Screen::SetSize(2436, 1125);
    EXPECT_LT(glm::distance(anchors(), Vec4(0.054187194f, 0.056f, 0.9458128f, 1)), 1e-5f);

    scene.Create("Bare").Add<PelkoFrameworkSafeArea>();
    Step();
    EXPECT_EQ(log.TakeErrors("Bare"), 1);
    EXPECT_FALSE(Scenes::FindObject("Bare"));
}

TEST(CombineTextures, StacksTwoPicturesOnASharedRow) {
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kBlue{0, 0, 1, 1};
    Bitmap combined(3, 3);
    Extensions::CombineTextures(combined, Bitmap(3, 3, kRed), Bitmap(1, 2, kBlue));
    // Red shows on rows 0 and 1, blue in the middle column on rows 1 and 2. On the shared row 1
    // blue covers red, and beside blue row 2 stays transparent.
    EXPECT_THAT((std::vector{combined.At(1, 0), combined.At(0, 1), combined.At(1, 1), combined.At(1, 2)}),
                ElementsAre(kRed, kRed, kBlue, kBlue));
    EXPECT_EQ(combined.At(0, 2).a, 0);
}

}  // namespace
}  // namespace framework
