#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace content::amaze {

// A column and a row, from the far left corner.
using Cell = glm::ivec2;

// In the order of the rules' directions: up, down, right, left.
inline constexpr std::array<Cell, 4> kSteps{Cell{0, -1}, Cell{0, 1}, Cell{1, 0}, Cell{-1, 0}};

// A floor plan, centred on the origin. Its marks are S for the start, H for the husband, W for his wife,
// whose cell nobody else enters, and E for the exit.
class Maze {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;
    static constexpr engine::Vec2 kCellSize{1, 1.15f};
    using Plan = std::array<std::string_view, 2 * kRows + 1>;

    // A straight stretch of wall along x or along z.
    struct Wall {
        engine::Vec3 from;
        engine::Vec3 to;
    };

    constexpr explicit Maze(const Plan& plan) : plan(plan) {}

    static engine::Vec3 PositionOf(engine::Vec2 cell);
    // Throws if the plan lacks that mark.
    Cell Find(char mark) const;
    bool IsOpen(Cell from, Cell step) const;
    // Every cell at which a run stops.
    std::vector<Cell> Junctions() const;
    // The step must be open.
    Cell NextJunction(Cell from, Cell step) const;
    std::vector<Wall> Walls() const;

private:
    // A blank outside the plan.
    char At(glm::ivec2 point) const;
    bool IsJunction(Cell cell) const;

    Plan plan;
};

// The player is the same in both, so they start on the same cell.
extern const Maze kGardenMaze;
extern const Maze kClubMaze;

}  // namespace content::amaze
