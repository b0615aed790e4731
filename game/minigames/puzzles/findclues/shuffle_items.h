#pragma once

#include "game/minigames/common/staging.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::FindClues {

// Puts each of `objects` on a spot of its own when the level starts.
class ShuffleItems : public Behaviour {
public:
    // The free spots: at least as many as there are objects.
    ObjectList poses;
    ObjectList objects;

private:
    void Start() override {
        for (const Ref<Object>& object : objects) {
            const Ref<Object> spot = Extensions::RemoveRandom(poses);
            object->SetPosition(spot->Position());
            object->SetParent(*spot->Parent());
        }
    }
};

}  // namespace MiniGames::FindClues
