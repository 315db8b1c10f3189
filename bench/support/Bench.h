#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

/// A figure that the client is held to: one benchmark's time or counter, alone or as a ratio to a peer's.
struct Goal {
    std::string title;
    std::string benchmark;
    std::string peer;     // Empty: the figure stands alone.
    std::string counter;  // Empty: the real time of one iteration.
    double atMost = 0;
};

/// Runs the program's benchmarks, then prints a Markdown table row for each goal. With --benchmark_repetitions, the
/// best run counts. A missed goal is shown, and is not an error.
int Run(int argc, char** argv, const std::vector<Goal>& goals);

/// Calls of operator new on this thread so far.
std::uint64_t Allocations();

/// Times `step`, once it is warm, and sets the counter "allocations" to what one call allocates.
template <class Step>
void Measure(benchmark::State& state, Step step) {
    for (int i = 0; i < 16; ++i) step();
    const auto before = Allocations();
    for (auto _ : state) step();
    const auto allocations = Allocations() - before;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace Bench
