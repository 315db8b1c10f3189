#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "base/Delegate.h"

namespace Platform::Packages {

/// Threads that run jobs from the first job to the end of the process, taking them in order. What a job throws is
/// reported.
class Worker {
public:
    /// Owns every transfer into the cache. Its jobs are short.
    static Worker& Transfers();
    /// Reads back and hashes what transfers have stored, several files at once.
    static Worker& Hashes();
    /// Reads and checks bundles, which takes long for a big one.
    static Worker& Loads();
    /// Returns once the jobs that were due at the call have run, on all of them.
    static void FlushAll();

    explicit Worker(int threadCount = 1) : mThreadCount(threadCount) {}

    /// Any thread. Jobs without a delay are taken in their order, and on one thread they also end in it.
    void Post(Base::Action job, std::chrono::milliseconds delay = {});

private:
    using Clock = std::chrono::steady_clock;

    void Flush();
    Base::Action TakeJob();

    const int mThreadCount;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::multimap<Clock::time_point, Base::Action> mJobs;
    bool mHasThreads = false;
};

}  // namespace Platform::Packages
