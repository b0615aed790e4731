/*
 * Keeps the clean-ups that RunState registers and runs them from the back when the run ends.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        // Popped before the call, which may register another.
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace engine::detail
