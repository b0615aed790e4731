/*
 * Checks the loading bar's fill and its shine at set moments of their motion.
 */
#include "engine/core/template.h"
#include "game/shell/loading/progress_bar.h"
#include "game/shell/loading/progress_bar_shine_effect.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace PelkoGames::Framework::UI;
using LoadingBar = EngineTest;

TEST_F(LoadingBar, GlidesFromWhereItStandsAndStaysWithinItsStretch) {
    Image& filler = AddImage(scene, "Fill", {}, Color{});
    const Ref<ProgressBar> bar = [&]() -> ProgressBar& {
        // Keeps the bar from waking before its filler is assigned; it ends with the lambda.
        const WakeLater untilFilled;
        auto& made = filler.GetObject().Add<ProgressBar>();
        made.filler = filler;
        return made;
    }();
    EXPECT_EQ(filler.FillAmount(), 0);

    // Progress is held to 0..1 and mapped onto the stretch: 7 aims at 0.5 and -1 below aims at
    // 0.75. After 0.1 seconds the bar is halfway there, at 0.25 and then at 0.5.
    bar->UpdateProgress(7, 0, 0.5f);
    Wait(0.1f);
    EXPECT_NEAR(filler.FillAmount(), 0.25f, 1e-3f);
    bar->UpdateProgress(-1, 0.75f, 0.8f);
    Wait(0.1f);
    EXPECT_NEAR(filler.FillAmount(), 0.5f, 1e-3f);
    Wait(1);
    EXPECT_EQ(filler.FillAmount(), 0.75f);
}

TEST_F(LoadingBar, TheShineSweepsRestsAndStartsOver) {
    Object& shine = AddRect(scene, "Shine", {.at = {0, 5}});
    shine.Add<ProgressBarShineEffect>();
    const auto& rect = shine.Get<RectTransform>();

    Wait(0.85f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(320, 5));
    Wait(0.15f);
    // One second in, the shine is back at the left, so a new sweep has begun.
    EXPECT_LT(rect.AnchoredPosition().x, -200);
}

}  // namespace
