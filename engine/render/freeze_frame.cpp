/*
 * Copies what a take yields into the run's state, where the next take replaces it; both calls
 * share that slot.
 */
#include "engine/render/freeze_frame.h"

#include "engine/core/run_state.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

struct Taken {
    Sprite latest;
};

}  // namespace

Sprite FreezeFrame::Take() {
    return RunState<Taken>().latest = Sprite::RenderTexture(Screen::Width(), Screen::Height());
}

const Sprite& FreezeFrame::Latest() {
    return RunState<Taken>().latest;
}

}  // namespace engine
