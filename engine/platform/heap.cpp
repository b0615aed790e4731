#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine {

void KeepFewHeaps() {
    // One for the main thread, one that all the others share.
    constexpr int kMostArenas = 2;
    mallopt(M_ARENA_MAX, kMostArenas);
}

}  // namespace engine
