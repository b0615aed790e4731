/*
 * Reads a maze from a drawing in text and answers where its cells lie, which steps are open, where
 * runs stop and where walls stand. The drawing has a character for each cell and for each wall
 * piece between cells, so cells sit at odd points and corners at even ones. Queries on cells go
 * through PointOf and At, and the walls are traced over the points directly.
 */
#include "content/scenes/puzzles/amaze/maze.h"

#include <stdexcept>
#include <string>

namespace content::amaze {

using namespace engine;

// clang-format off
const Maze kGardenMaze({
    "+-+-+-+-+ +",
    "|W H  |  E|",
    "+-+-+ + +-+",
    "|     |   |",
    "+ +-+-+-+ +",
    "|   |     |",
    "+ +-+ +-+ +",
    "|     |   |",
    "+ +-+-+ +-+",
    "|   |     |",
    "+-+ + +-+ +",
    "|   |   | |",
    "+ +-+-+-+ +",
    "|    S  | |",
    "+-+-+-+-+-+",
});

const Maze kClubMaze({
    "+ +-+-+-+-+",
    "|E  |     |",
    "+-+ + +-+ +",
    "|   |   | |",
    "+ +-+-+ + +",
    "|       | |",
    "+ +-+ +-+ +",
    "|   | |W H|",
    "+-+ + +-+-+",
    "|   |     |",
    "+ +-+-+-+ +",
    "|   |     |",
    "+-+-+ +-+-+",
    "|    S    |",
    "+-+-+-+-+-+",
});
// clang-format on

namespace {

glm::ivec2 PointOf(Cell cell) {
    return 2 * cell + 1;
}

// Turns a corner of the drawing into a place half a cell off: point 0 becomes cell -0.5. The
// conversion to floats has to come before the division, as whole numbers would round -0.5 to 0.
Vec3 PositionOfPoint(glm::ivec2 point) {
    return Maze::PositionOf(Vec2(point - 1) / 2.0f);
}

}  // namespace

// Accepts fractions of a cell, for corners and gates. Rows grow towards the camera while z grows
// away from it, hence the minus: row 0 lies at z = 3.45 and row 6 at -3.45.
Vec3 Maze::PositionOf(Vec2 cell) {
    const Vec2 fromMiddle = (cell - Vec2(kColumns - 1, kRows - 1) / 2.0f) * kCellSize;
    return {fromMiddle.x, 0, -fromMiddle.y};
}

char Maze::At(glm::ivec2 point) const {
    const bool isInside = point.x >= 0 && point.x <= 2 * kColumns && point.y >= 0 && point.y <= 2 * kRows;
    return isInside ? plan[point.y][point.x] : ' ';
}

Cell Maze::Find(char mark) const {
    for (int row = 0; row < kRows; ++row) {
        // Looks only at the lines that hold cells. Halving drops the wall column: an S at
        // character 5 is in column 2. The first match from the top wins.
        const std::size_t place = plan[2 * row + 1].find(mark);
        if (place != std::string_view::npos) return {static_cast<int>(place / 2), row};
    }
    throw std::invalid_argument(std::string("Give the maze's plan the mark ") + mark);
}

bool Maze::IsOpen(Cell from, Cell step) const {
    const Cell to = from + step;
    const bool isInside = to.x >= 0 && to.x < kColumns && to.y >= 0 && to.y < kRows;
    // Leaving the plan counts as closed, even through the gap beside the exit. A cell marked W is
    // closed from all sides, which keeps runs out of it.
    return isInside && At(PointOf(from) + step) == ' ' && At(PointOf(to)) != 'W';
}

bool Maze::IsJunction(Cell cell) const {
    const char mark = At(PointOf(cell));
    if (mark != ' ') return mark != 'W';
    const auto [up, down, right, left] = kSteps;
    // A run passes only through a corridor open on two opposite sides. Corners, forks, crossings
    // and dead ends stop it, and so does any marked cell but W.
    const bool isStraight = IsOpen(cell, up) == IsOpen(cell, down) &&
                            IsOpen(cell, left) == IsOpen(cell, right) &&
                            IsOpen(cell, up) != IsOpen(cell, left);
    return !isStraight;
}

std::vector<Cell> Maze::Junctions() const {
    std::vector<Cell> junctions;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (IsJunction({column, row})) junctions.emplace_back(column, row);
        }
    }
    return junctions;
}

// An open first step leads into a corridor, whose end is a junction at the latest. A closed one
// could walk through walls or out of the plan.
Cell Maze::NextJunction(Cell from, Cell step) const {
    Cell cell = from + step;
    while (!IsJunction(cell)) cell += step;
    return cell;
}

std::vector<Maze::Wall> Maze::Walls() const {
    std::vector<Wall> walls;
    const auto follow = [&](glm::ivec2 corner, glm::ivec2 step) {
        // Starts only where a wall begins, so a long wall is one piece rather than one for each
        // cell. The garden's top line gives a single wall from x = -2.5 to 1.5, and the gap beside
        // it is the gate. Blanks outside the plan end walls at the border.
        if (At(corner + step) == ' ' || At(corner - step) != ' ') return;
        glm::ivec2 end = corner;
        while (At(end + step) != ' ') end += 2 * step;
        walls.push_back({PositionOfPoint(corner), PositionOfPoint(end)});
    };
    for (int y = 0; y <= 2 * kRows; y += 2) {
        for (int x = 0; x <= 2 * kColumns; x += 2) {
            follow({x, y}, {1, 0});
            follow({x, y}, {0, 1});
        }
    }
    return walls;
}

}  // namespace content::amaze
