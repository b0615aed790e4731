#include "game/shell/ui/loading_screen.h"

#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"

using namespace engine;

void LoadingScreen::Loading() {
    isUp = true;
    TweenRotate(*loadingImg, TurPos->EulerAngles(), 0.5f).Loops(kForever, LoopType::Incremental);
    loadingScreen->alpha = 1;
}

void LoadingScreen::LoadingCome() {
    TweenFade(*loadingScreen, 1, 0.3f);
    Loading();
}

void LoadingScreen::LoadingGone() {
    isUp = false;
    Tweens::KillTarget(*loadingImg);
    TweenFade(*loadingScreen, 0, 0.3f).Delay(0.15f);
}

void LoadingScreen::Resume() {
    if (isUp) {
        Loading();
    } else if (loadingScreen->alpha > 0) {
        LoadingGone();
    }
}
