/*
 * Fills a pool with switched-off, tagged copies at the start and searches it on request, adding a
 * copy when none is unused and the item may expand.
 */
#include "game/minigames/puzzles/sorting/object_pooler.h"

namespace MiniGames::Sorting {

void ObjectPooler::Awake() {
    SharedInstance = this;
}

void ObjectPooler::Start() {
    for (const ObjectPoolItem& item : itemsToPool) {
        for (int copy = 0; copy < item.amountToPool; ++copy) AddCopyOf(item);
    }
}

Object* ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const Ref<Object>& pooled : pooledObjects) {
        // Nothing is marked as taken: until the caller switches the object on, a further call
        // returns the same one.
        if (!pooled->IsActiveInHierarchy() && pooled->tag == tag) return pooled.Get();
    }
    for (const ObjectPoolItem& item : itemsToPool) {
        if (item.tag == tag && item.shouldExpand) return &AddCopyOf(item);
    }
    return nullptr;
}

Object& ObjectPooler::AddCopyOf(const ObjectPoolItem& item) {
    Object& copy = Instantiate(item.objectToPool, GetObject());
    copy.tag = item.tag;
    copy.SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

}  // namespace MiniGames::Sorting
