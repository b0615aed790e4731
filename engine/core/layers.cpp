/*
 * Gives out layer numbers by name from a list kept for the run, where a name's position is its
 * layer: "Default" is 0 and the first new name gets 1.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
    auto& names = RunState<LayerNames>().names;
    const auto layer = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // Only an unknown name gets here with all 32 bits taken; known ones are found earlier.
    if (layer == std::numeric_limits<LayerMask>::digits) {
        throw std::length_error("No layer is left for \"" + std::string(name) + "\": share an existing one.");
    }
    if (layer == std::ssize(names)) names.emplace_back(name);
    return layer;
}

}  // namespace engine
