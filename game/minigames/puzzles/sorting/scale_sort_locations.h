#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::Sorting {

// Brings the places of the sort areas to their size when the level starts.
class ScaleSortLocations : public Behaviour {
public:
    static constexpr float kScale = 0.5f;

    ObjectList sortLocations;

private:
    void Start() override {
        for (const Ref<Object>& location : sortLocations) {
            TweenScale(*location, kScale, 1.5f).Ease(Ease::InOutBack);
        }
    }
};

}  // namespace MiniGames::Sorting
