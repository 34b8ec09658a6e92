// The main of the benchmark programs: the program's own start-up for
// memory, then the benchmarks.
#include <benchmark/benchmark.h>

#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::keep_freed_memory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
