#pragma once

#include <string>

#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Texting {

// The chat's bubbles. Each is a row of `screen`, and the row's first child is the box that pops up.
class Phone : public Behaviour {
public:
    Template incomingMessage;
    Template incomingImage;
    Template sendingMessage;
    Template sendingImage;
    // Rests at a local y of 0, and rises as the rows outgrow it.
    Ref<Object> screen;

    void Message(const std::string& text, bool incoming) const;
    // An unset picture leaves the template's own.
    void Image(const Sprite& image, bool incoming) const;
    void PopScaleUp(Object& box, bool instant) const;
    void PopScaleDown(Object& box) const;

private:
    void Awake() override;
    void AdjustScroll() const;

    Ease outBack = Ease::OutBack;
    float screenY = 0;
};

}  // namespace MiniGames::Texting
