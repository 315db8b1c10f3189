/*
 * Runs jobs on background threads and uses a flush to wait for them before looking at the results.
 * The jobs write to locals of the test by reference, so the flush must come before those locals go
 * out of scope.
 */
#include "base/Worker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/Immortal.h"
#include "support/Support.h"

namespace Tests {
namespace {

TEST(WorkerTest, JobsRunSideBySideAndAFlushWaitsForEachThreadsJob) {
    static Base::Immortal<Base::Worker> worker(3);  // Its threads never end.
    std::mutex mutex;
    int running = 0;
    int most = 0;
    std::atomic<int> ended = 0;
    for (int job = 0; job < 3; ++job) {
        worker->Post([&] {
            {
                // This lock ends before the sleep. Held across it, the jobs would take turns and
                // most would stay at 1 instead of reaching 3.
                const std::scoped_lock lock(mutex);
                most = std::max(most, ++running);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::scoped_lock lock(mutex);
            --running;
            ++ended;
        });
    }
    worker->Flush();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(most, 3);
}

TEST(WorkerTest, OneThreadKeepsTheOrderOfUndelayedJobsAndReportsWhatTheyThrow) {
    ReportedErrors errors;
    static Base::Immortal<Base::Worker> worker;
    Trace trace;
    worker->Post([&] { trace.push_back("late"); }, std::chrono::milliseconds(30));
    worker->Post([] { throw std::runtime_error("broken"); });
    for (const auto* name : {"a", "b", "c"}) worker->Post([&, name] { trace.push_back(name); });
    // Twice the delay of the first job, so that "late" is due by the time of the flush. It was
    // posted first and still runs last.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    worker->Flush();
    EXPECT_THAT(trace, ElementsAre("a", "b", "c", "late"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace Tests
