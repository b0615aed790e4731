#pragma once

#include <functional>
#include <string>
#include <string_view>

// One measurement of the `benchmarks` program. Define it as a constant in a file of this folder.
class Benchmark {
public:
    // Answers milliseconds.
    using Measure = std::function<double()>;

    Benchmark(std::string name, double aimMilliseconds, Measure measure);

    // Runs those whose name contains the filter, and prints a line for each.
    static void RunAll(std::string_view filter);

private:
    std::string name;
    double aimMilliseconds;
    Measure measure;
};

// The median time of that many calls.
double MedianMilliseconds(int repeats, const std::function<void()>& work);
