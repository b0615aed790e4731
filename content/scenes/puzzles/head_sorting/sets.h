#pragma once

#include "content/scenes/stage.h"

// A wax museum's showcase, seen from straight ahead. Its busts stand in the plane z = 0.
namespace content::head_sorting {

inline constexpr int kShelfCount = 5;
inline constexpr int kPlacesOnAShelf = 4;
// From one place to the next, along a shelf and upwards.
inline constexpr Vec2 kPitch{0.52f, 0.64f};
// From a shelf's board up to the middle of a head on it.
inline constexpr float kHeadHeight = 0.325f;

// The top of that shelf's board, counted from the lowest.
constexpr float BoardHeight(int shelf) {
    return 0.62f + kPitch.y * static_cast<float>(shelf);
}

// The showcase in its room, which takes its colours from `colors`; its niches are lined with `velvet`.
void BuildMuseum(Scene& scene, const art::RoomColors& colors, art::Paint velvet);

// The lit back wall of a shelf that is complete, white and switched off, for a parent on the board.
Object& ShelfLight(Object& shelf);

// The shoulders under a head whose middle is the origin.
art::Shape Bust(art::Paint skin, art::Paint clothes);

}  // namespace content::head_sorting
