#pragma once

namespace engine {

// Keeps the C heap to a few arenas. Threads come and go by the dozen, for building meshes and inside the GL
// driver, and each would otherwise get an arena of its own that keeps the gaps a level leaves for good.
// The C library fixes the number of arenas when a second thread first allocates: call this first in main.
void KeepFewHeaps();

}  // namespace engine
