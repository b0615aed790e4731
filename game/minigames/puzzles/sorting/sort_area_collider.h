#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Sorting {

// Sits on an item, and remembers the last sort area that it entered.
class SortAreaCollider : public Behaviour, public TriggerListener {
public:
    // The name of every sort area's grandparent.
    static constexpr const char* kHolderName = "Sort Locations";

    Ref<Object> sortArea;

private:
    void OnTriggerEnter(Collider& other) override {
        const Object* location = other.GetObject().Parent();
        const Object* holder = location ? location->Parent() : nullptr;
        if (holder && holder->name == kHolderName) sortArea = other.GetObject();
    }
};

}  // namespace MiniGames::Sorting
