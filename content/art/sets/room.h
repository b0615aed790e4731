#pragma once

#include "content/art/shapes/place.h"

namespace art {

// Colours that go together. None of the walls is close to a skin tone, so faces stand out.
struct RoomColors {
    Paint wall;
    // The panelling on the lower wall.
    Paint dado;
    Paint floor;
    Paint floorPattern;
    // For curtains and rugs.
    Paint drapes;
    // For seats.
    Paint upholstery;
};

namespace scheme {
inline constexpr RoomColors kTeal{0x58cac2, 0x238c98, 0xf6dcb8, 0xe3a677, 0x8f64d4, 0xff9a3c};
inline constexpr RoomColors kPlum{0x9a78e0, 0x5f44a8, 0xe8dcec, 0xb8a8dc, 0xf0506e, 0x38c4b0};
inline constexpr RoomColors kSky{0x86c4f4, 0x4a84d0, 0xe8b880, 0xcf9660, 0xffc84a, 0xff7080};
inline constexpr RoomColors kMint{0x94dca4, 0x3ca07c, 0xf0cc98, 0xd8a874, 0xff8098, 0x7f78e8};
inline constexpr RoomColors kBerry{0xd8609c, 0x8f3478, 0xfbe8d8, 0xd8b0b8, 0x48b8c8, 0xffc84a};
}  // namespace scheme

struct RoomOptions {
    RoomColors colors = scheme::kTeal;
    engine::PatternKind floor = engine::PatternKind::Diamonds;
    engine::PatternKind wallpaper = engine::PatternKind::Stripes;
    // The side walls stand half of this to either side of the origin.
    float width = 7;
    // The z of the wall behind the actors, and of the one behind the camera.
    float back = 2;
    float front = -9;
};

// A bare room, and where things go on its walls. Placements are in the root's space and face into the room.
struct RoomShell {
    Placement OnBackWall(float x, float y = 0, float clearance = 0) const;
    Placement OnLeftWall(float z, float y = 0, float clearance = 0) const;
    Placement OnRightWall(float z, float y = 0, float clearance = 0) const;
    Placement OnFrontWall(float x, float y = 0, float clearance = 0) const;

    // It is Scenery: put the furniture that never moves below it.
    engine::Object& root;
    RoomOptions options;
};

// A floor at y = 0, four tall walls and indoor light. A camera outside sees through the nearest wall.
RoomShell Room(engine::Object& parent, const RoomOptions& options = {});

// The placement at another size.
Placement Sized(Placement placement, float scale);

}  // namespace art
