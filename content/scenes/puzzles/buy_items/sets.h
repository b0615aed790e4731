#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/common/staging.h"

namespace content::stall {

inline constexpr float kCounterTop = 0.8f;
// The middles of the gift's stand and of the tray for paid bills.
inline constexpr Vec3 kShowSpot{0, kCounterTop, -0.3f};
inline constexpr Vec3 kTraySpot{0, kCounterTop, -0.98f};
inline constexpr Vec2 kTraySize{1.02f, 0.42f};

// A counter that ends just short of z = 0, under an awning with stripes of that colour.
void AddStall(Object& parent, art::Paint stripe, art::Paint wood);

// What is for sale, each facing +z and switched off.
MiniGames::ObjectList AddGifts(Object& parent);

}  // namespace content::stall
