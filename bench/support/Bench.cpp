/*
 * Runs the registered benchmarks, keeps the lowest value of each figure, and compares these with
 * the goals. Results pass through the collector on their way to the console, filed under benchmark
 * name and counter, where an empty counter means time. The global operator new is replaced to
 * count allocations, which Measure reads before and after its loop.
 */
#include "support/Bench.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

#include "base/Format.h"

namespace {

// Per thread, so that background threads do not add to a benchmark's figure.
thread_local std::uint64_t sAllocations = 0;

class Collector final : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // Means and medians of repetitions are left out, as are failed runs.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // Built from two parts because the full name would also carry settings such as a fixed
            // iteration count, and the goals would not match it.
            auto name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // Seconds per iteration, whatever unit the benchmark prints in, so ratios between
            // benchmarks hold.
            Keep(name, "", run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters) Keep(name, counter, value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const double* Find(const std::string& name, const std::string& counter) const {
        const auto found = mBest.find({name, counter});
        return found == mBest.end() ? nullptr : &found->second;
    }

private:
    void Keep(const std::string& name, const std::string& counter, double value) {
        // The first value is inserted and later ones can lower it: 5, 4, 6 leaves 4.
        auto& best = mBest.try_emplace({name, counter}, value).first->second;
        best = std::min(best, value);
    }

    std::map<std::pair<std::string, std::string>, double> mBest;
};

}  // namespace

void* operator new(std::size_t size) {
    ++sAllocations;
    // malloc may return null for zero bytes, which would look like a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

std::uint64_t Allocations() {
    return sAllocations;
}

int Run(int argc, char** argv, const std::vector<Goal>& goals) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    for (const auto& goal : goals) {
        // Dividing by 1 lets a goal without a peer share the ratio's path.
        constexpr double alone = 1;
        const double* ours = collector.Find(goal.benchmark, goal.counter);
        const double* peer = goal.peer.empty() ? &alone : collector.Find(goal.peer, goal.counter);
        const auto row = ours && peer ? Base::Format("| {0} | {1:0.##} | {2:0.##} | {3} |", goal.title, *ours / *peer,
                                                     goal.atMost, *ours / *peer <= goal.atMost ? "met" : "missed")
                                      : Base::Format("| {0} | | {1:0.##} | not run |", goal.title, goal.atMost);
        std::puts(row.c_str());
    }
    return 0;
}

}  // namespace Bench
