#pragma once

#include "content/scenes/puzzles/shoe_sorting/wares.h"
#include "content/scenes/stage.h"

// A shop, seen over its counter, whose top is at y = 0. The pile is over four metres wide, so everything
// else is built larger than life.
namespace content::shoe_sorting {

inline constexpr float kLifeSize = 2.7f;
inline constexpr float kFloorHeight = -art::kCounterHeight * kLifeSize;
// Half the side of the square tray round the origin, inside its rim.
inline constexpr float kTrayReach = 2.6f;

// The room, with these wares on its shelves, and the counter with its tray.
void BuildBoutique(Scene& scene, const art::RoomColors& colors, const std::vector<wares::Ware>& stock);

// The tray's floor, and unseen walls on that layer that let nothing tumble out.
void FenceTheTray(Scene& scene, int layer);

// An open box lined with tissue paper, with room for one ware.
art::Shape GiftBox(art::Paint color);

}  // namespace content::shoe_sorting
