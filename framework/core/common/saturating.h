#pragma once

#include <limits>

namespace framework {

// Counters come from a file that anyone can edit, so they stop at the top instead of overflowing.
constexpr int Incremented(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace framework
