/*
 * Threads draw indexes from one shared counter, so a slow item holds up only the thread that took
 * it.
 */
#include "engine/render/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    const std::size_t threadCount = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    // Declared last, so its destructor joins the threads before the counter they use goes.
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threadCount; ++i) others.emplace_back(takeWork);
    takeWork();
}

}  // namespace engine
