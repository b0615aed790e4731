#pragma once

#include <string_view>
#include <vector>

#include "content/art/shapes/shape.h"

namespace content::find_clues {

// Every clue lies on its origin within a box of this size, which every hiding place encloses.
inline constexpr engine::Vec3 kClueSize{0.4f, 0.15f, 0.32f};

struct Clue {
    std::string_view name;
    // Its picture in the row of slots.
    std::string_view emoji;
    art::Shape shape;
};

// What another woman has left behind.
std::vector<Clue> Clues();

}  // namespace content::find_clues
