#pragma once

#include <string_view>
#include <vector>

#include "engine/core/template.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::Sorting {

struct ObjectPoolItem {
    Template objectToPool;
    // What its copies are tagged with.
    std::string tag;
    int amountToPool = 0;
    bool shouldExpand = false;
};

// Keeps switched-off copies of templates ready, as children of its object.
class ObjectPooler : public Behaviour {
public:
    static inline Ref<ObjectPooler> SharedInstance;

    // An unused object of that tag; null if there is none and the pool may not grow.
    Object* GetPooledObject(std::string_view tag);

    std::vector<ObjectPoolItem> itemsToPool;
    ObjectList pooledObjects;

private:
    void Awake() override;
    void Start() override;
    Object& AddCopyOf(const ObjectPoolItem& item);
};

}  // namespace MiniGames::Sorting
