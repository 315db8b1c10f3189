#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "base/Delegate.h"

namespace Platform::Packages {

/// A thread that runs jobs one after another from its first job to the end of the process. What a job throws is
/// reported.
class Worker {
public:
    /// Owns every transfer into the cache. Its jobs are short.
    static Worker& Transfers();
    /// Reads and checks bundles, which takes long for a big one.
    static Worker& Loads();
    /// Returns once the jobs that were due at the call have run, on both.
    static void FlushAll();

    /// Any thread. Jobs without a delay keep their order.
    void Post(Base::Action job, std::chrono::milliseconds delay = {});

private:
    using Clock = std::chrono::steady_clock;

    void Flush();
    Base::Action TakeJob();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::multimap<Clock::time_point, Base::Action> mJobs;
    bool mHasThread = false;
};

}  // namespace Platform::Packages
