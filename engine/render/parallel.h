#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls `work` with each index below `count`, spread over the cores, and returns when all is done.
// `work` must not throw.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
