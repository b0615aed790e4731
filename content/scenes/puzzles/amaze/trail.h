#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace content::amaze {

// Keeps its object on the track that `leader` has run, `gap` behind her along it and facing the way she
// went. One who rides there turns the corners where she turned them, down the middle of each corridor,
// instead of swinging through the walls beside her.
class Trail : public engine::Behaviour {
public:
    engine::Ref<engine::Object> leader;
    float gap = 0.6f;

private:
    void LateUpdate() override;

    // The leader's positions, the newest first, no longer in all than the gap needs.
    std::deque<engine::Vec3> track;
};

}  // namespace content::amaze
