#pragma once

#include "content/scenes/puzzles/amaze/maze.h"
#include "engine/core/object.h"

// The two mazes' walls, surroundings and light.
namespace content::amaze {

// Hedges in a park, by day.
void BuildGarden(engine::Object& parent, const Maze& maze);
// Neon-lit partitions on a dance floor.
void BuildClub(engine::Object& parent, const Maze& maze);

}  // namespace content::amaze
