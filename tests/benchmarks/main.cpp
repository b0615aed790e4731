#include "tests/benchmarks/benchmark.h"

// Usage: benchmarks [WORD], where WORD picks those whose name contains it.
int main(int argc, char** argv) {
    Benchmark::RunAll(argc > 1 ? argv[1] : "");
}
