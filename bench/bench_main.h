// bench_main.h - the main of a benchmark program: start the layers, then run.
#pragma once

#include <benchmark/benchmark.h>

namespace vyn::bench {

/// Runs `start` (a layer's start-up call), then the benchmarks the command line names.
inline int runAfter(void (*start)(), int argc, char** argv) {
    start();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vyn::bench
