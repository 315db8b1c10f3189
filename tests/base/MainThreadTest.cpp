/*
 * Posts jobs to the main thread's queue and drains it by hand, from the test's own thread and from
 * a second one. A job posted during a drain waits for the next drain.
 */
#include "base/MainThread.h"

#include <thread>

#include "support/Support.h"

namespace Tests {
namespace {

namespace MainThread = Base::MainThread;

TEST(MainThreadTest, ADrainSurvivesErrorsAndLeavesNewWorkForTheNext) {
    ReportedErrors errors;
    Trace trace;
    MainThread::Post([] { throw std::runtime_error("lost"); });
    MainThread::Post([&] {
        trace.push_back("first");
        MainThread::Post([&] { trace.push_back("second"); });
    });
    MainThread::Drain();
    EXPECT_THAT(trace, ElementsAre("first"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("lost")));
    MainThread::Drain();
    EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST(MainThreadTest, WorkOfAnotherThreadKeepsItsOrder) {
    int next = 0;
    const std::jthread worker([&] {
        EXPECT_FALSE(MainThread::IsCurrent());
        // Each job carries its own i, and next is touched only by the jobs, so one swapped or lost
        // job breaks the comparison.
        for (int i = 0; i < 1000; ++i) MainThread::Post([&, i] { EXPECT_EQ(i, next++); });
    });
    EXPECT_TRUE(StepUntil([&] { return next == 1000; }, &MainThread::Drain));
}

}  // namespace
}  // namespace Tests
