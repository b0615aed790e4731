/*
 * Collects the benchmarks and runs those that match a filter. A Benchmark constant adds itself to
 * All when it is constructed, before RunAll walks the list.
 */
#include "tests/benchmarks/benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

std::vector<const Benchmark*>& All() {
    // Local to the function, so that it exists for the first constant, whichever file's constants
    // are constructed first.
    static std::vector<const Benchmark*> all;
    return all;
}

}  // namespace

Benchmark::Benchmark(std::string name, double aimMilliseconds, Measure measure)
    : name(std::move(name)), aimMilliseconds(aimMilliseconds), measure(std::move(measure)) {
    All().push_back(this);
}

void Benchmark::RunAll(std::string_view filter) {
    for (const Benchmark* benchmark : All()) {
        // An empty filter is found in any name, so it runs them all.
        if (benchmark->name.find(filter) == std::string::npos) continue;
        fmt::print("{}: {:.3f} ms (aim: {} ms)\n", benchmark->name, benchmark->measure(),
                   benchmark->aimMilliseconds);
    }
}

double MedianMilliseconds(int repeats, const std::function<void()>& work) {
    std::vector<double> times;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // For an even count this is the upper of the middle two: index 150 of 300. With no repeats,
    // at() throws.
    return times.at(times.size() / 2);
}
