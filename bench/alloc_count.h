// Counts heap allocations: every operator new of the process and every
// allocation of the GUI library, so a benchmark can tell that a steady frame
// allocates nothing.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// Allocations since the program started.
std::uint64_t HeapAllocations();

// Runs the benchmark's timed frames and reports their heap allocations per
// frame as the counter "allocs/frame".
template <class Frame>
void TimeFramesCountingAllocations(benchmark::State& state, Frame frame)
{
    const std::uint64_t allocations_before = HeapAllocations();
    for (auto _ : state)
        frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(HeapAllocations() - allocations_before) / frames;
}
