#pragma once

#include "content/scenes/stage.h"

// The two halves of the room in which the wine-tasting class meets. Each is made for a camera that looks
// along its parent's +z, and is lit for it however the parent is turned.
namespace content::class_room {

inline constexpr art::Placement kNeighbourSeat{.at = {-0.4f, 0, 0}, .facing = 180};
inline constexpr art::Placement kPlayerSeat{.at = {0.4f, 0, 0}, .facing = 180};
inline constexpr art::Placement kGirlfriendSeat{.at = {0, 0, 1.45f}, .facing = 180};
// In the corridor, behind the door.
inline constexpr art::Placement kDoorstep{.at = {-0.1f, 0, 2.3f}, .facing = 180};

// The desks, the board, the teacher and the rest of the class.
void BuildDesks(Object& parent);
// The wall with the door. Returns the door's leaf.
Object& BuildExit(Object& parent);

// A sheet of paper that lies flat.
Object& Note(Object& parent, const art::Placement& placement);

}  // namespace content::class_room
