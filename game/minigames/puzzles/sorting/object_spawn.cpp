/*
 * Sets pooled sort areas and items out at six spawn points, each with its own count. Start only
 * schedules the work, and SpawnAll does it a tenth of a second later, areas before items. A count
 * of zero or less places nothing.
 */
#include "game/minigames/puzzles/sorting/object_spawn.h"

#include "game/minigames/puzzles/sorting/object_pooler.h"

namespace MiniGames::Sorting {
namespace {

void Spawn(std::string_view tag, int count, const Object& point, Object& holder) {
    for (int spawned = 0; spawned < count; ++spawned) {
        Object* object = ObjectPooler::SharedInstance->GetPooledObject(tag);
        // An empty-handed pool ends this batch only. Batches with the same tag ask in SpawnAll's
        // order, so the later points go short first.
        if (!object) return;
        object->SetParent(holder);
        object->SetPosition(point.Position());
        object->SetRotation(point.Rotation());
        object->SetActive(true);
    }
}

}  // namespace

void ObjectSpawn::Start() {
    After(0.1f, [this] { SpawnAll(); });
}

void ObjectSpawn::SpawnAll() {
    Spawn(kLocationTag, locationOneNumber, *locationLoc1, *locationParent);
    Spawn(kLocationTag, locationTwoNumber, *locationLoc2, *locationParent);
    Spawn(kLocationTag, locationThreeNumber, *locationLoc3, *locationParent);
    Spawn(kItemTag, sortOneNumber, *sortLoc1, *itemParent);
    Spawn(kItemTag, sortTwoNumber, *sortLoc2, *itemParent);
    Spawn(kItemTag, sortThreeNumber, *sortLoc3, *itemParent);
}

}  // namespace MiniGames::Sorting
