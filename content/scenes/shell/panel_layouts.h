#pragma once

#include "content/art/widgets/basics.h"
#include "engine/ui/controls.h"

// The look of the shell's full-screen panels. Each fills the panel's object and returns what the rules need.
namespace content::screens {

struct WinLayout {
    engine::Button& next;
    // The coins that the win pays.
    engine::Object& reward;
};

struct FailLayout {
    engine::Button& retry;
    engine::Button& videoRetry;
    // Says what that video brings.
    engine::Text& videoRetryNote;
    engine::Button& videoNext;
    engine::Button& skip;
};

struct VipLayout {
    engine::Text& promotion;
    engine::Image& picture;
    engine::Object& shine;
    engine::Button& play;
    engine::Button& noThanks;
};

struct LoadingLayout {
    engine::Object& spinner;
};

WinLayout LayOutWin(engine::Object& panel);
FailLayout LayOutFail(engine::Object& panel);
VipLayout LayOutVip(engine::Object& panel);
LoadingLayout LayOutLoading(engine::Object& panel);

}  // namespace content::screens
