#pragma once

#include "content/art/sets/room.h"

// Whole rooms, dressed and lit. The action is at the origin, and the best view is from -z: for instance
// from (0, 2.85, -5.4) towards (0, 1, 0) with a field of view of 33 degrees. The side walls are dressed too.
namespace art {

struct RestaurantOptions {
    RoomColors colors = scheme::kTeal;
    // Without it, the rug in the middle is left free.
    bool withTable = true;
};

struct RestaurantSet {
    RoomShell room;
    // The chairs round the table at the origin, as the camera sees them. Seat a person with their values.
    Placement leftSeat;
    Placement rightSeat;
    Placement farSeat;
};

RestaurantSet Restaurant(engine::Object& parent, const RestaurantOptions& options = {});

struct LivingRoomSet {
    RoomShell room;
    // The sofa behind the free rug, from the camera's left to its right.
    Placement seats[3];
};

LivingRoomSet LivingRoom(engine::Object& parent, const RoomColors& colors = scheme::kSky);

// The bed's middle is at (0, 0, 1.3), with its head at the back wall.
RoomShell Bedroom(engine::Object& parent, const RoomColors& colors = scheme::kPlum);

// For puzzles seen from above: a mat of `size` metres (x by z) whose top is at y = 0, on a wooden table
// that fills the frame, with odds and ends beyond the mat's near and far edges. Returns its Scenery root.
engine::Object& Tabletop(engine::Object& parent, Vec2 size = {2, 2.8f}, Paint mat = 0x38b0a8);

}  // namespace art
