#include "game/shell/ui/loading_screen.h"

#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/ui/shell_tweens.h"

using namespace engine;

// Its fades and its spinner are kept through a result's stop of every tween: a level that ends at once must
// not leave the overlay standing over its result, nor one that ends under the overlay leave its spinner
// still.

void LoadingScreen::Loading() {
    ShellTweens::Keep(*loadingImg, [this] {
        return TweenRotate(*loadingImg, TurPos->EulerAngles(), 0.5f).Loops(kForever, LoopType::Incremental);
    });
    loadingScreen->alpha = 1;
}

void LoadingScreen::LoadingCome() {
    ShellTweens::Keep(*loadingScreen, [this] { return TweenFade(*loadingScreen, 1, 0.3f); });
    Loading();
}

void LoadingScreen::LoadingGone() {
    ShellTweens::Drop(*loadingImg);
    ShellTweens::Keep(*loadingScreen, [this] { return TweenFade(*loadingScreen, 0, 0.3f).Delay(0.15f); });
}
