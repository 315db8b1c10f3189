#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "base/Delegate.h"

namespace Base {

/// Threads that run jobs from the first job to the end of the process, taking them in order. What a job throws is
/// reported. Keep one in a `Base::Immortal`, since its threads never end.
class Worker {
public:
    explicit Worker(int threadCount = 1) : mThreadCount(threadCount) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Any thread. Jobs without a delay are taken in their order, and on one thread they also end in it. Throws
    /// std::system_error, and keeps nothing, when no thread can be started.
    void Post(Action job, std::chrono::milliseconds delay = {});
    /// Returns once the jobs that were due at the call have run. Not from one of its own jobs.
    void Flush();

private:
    using Clock = std::chrono::steady_clock;

    Action TakeJob();

    const int mThreadCount;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::multimap<Clock::time_point, Action> mJobs;
    int mThreads = 0;  // Those started.
};

}  // namespace Base
