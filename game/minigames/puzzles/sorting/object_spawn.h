#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::Sorting {

// Sets out the sort areas and the items from the pool, so many at each spawn point, as far as it has any.
class ObjectSpawn : public Behaviour {
public:
    static constexpr const char* kLocationTag = "SortLocation";
    static constexpr const char* kItemTag = "SortItem";

    Ref<Object> locationLoc1;
    Ref<Object> locationLoc2;
    Ref<Object> locationLoc3;
    int locationOneNumber = 0;
    int locationTwoNumber = 0;
    int locationThreeNumber = 0;
    Ref<Object> locationParent;

    Ref<Object> sortLoc1;
    Ref<Object> sortLoc2;
    Ref<Object> sortLoc3;
    int sortOneNumber = 0;
    int sortTwoNumber = 0;
    int sortThreeNumber = 0;
    Ref<Object> itemParent;

private:
    void Start() override;
    void SpawnAll();
};

}  // namespace MiniGames::Sorting
