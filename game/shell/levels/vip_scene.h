#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/core/mono_singleton.h"

// The offer that stands before a VIP level: a rewarded video opens the level, no-thanks skips it.
class VipScene : public MonoSingleton<VipScene> {
public:
    engine::Ref<engine::Text> promotionalText;
    engine::Ref<engine::Image> levelImg;
    // Turns towards the local angles of `shinePos`, again and again.
    engine::Ref<engine::Object> shine;
    engine::Ref<engine::Object> shinePos;
    engine::Ref<engine::Object> noThxButton;

    void Initilize();
    void Activate(const std::string& text, const engine::Sprite& img);
    // Does nothing without a video. The level opens at once, whatever becomes of the video.
    void PlayNow();
    void NoThx();
    void IsWatched(bool isComplete);

    // Takes the offer down, whichever way it or its level is left: its buttons stop acting and its shine
    // stops turning.
    void Leave();

private:
    // Whether the offer's buttons may act: an offer stands from Activate until it leaves.
    bool isClicked = true;
    bool isCompleted = false;
};
