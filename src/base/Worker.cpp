#include "base/Worker.h"

#include <latch>
#include <memory>
#include <thread>

#include "base/Errors.h"

namespace Base {

void Worker::Post(Action job, std::chrono::milliseconds delay) {
    {
        const std::scoped_lock lock(mMutex);
        // A thread that can not be started throws, and the next call tries again.
        for (; mThreads < mThreadCount; ++mThreads) {
            std::thread([this] {
                for (;;) RunReported(TakeJob());
            }).detach();
        }
        mJobs.emplace(Clock::now() + delay, std::move(job));
    }
    mWake.notify_one();
}

// Each thread takes one of the marks and waits for the others, so every job that was taken before them has ended.
void Worker::Flush() {
    int threads = 0;
    if (const std::scoped_lock lock(mMutex); (threads = mThreads) == 0) return;
    const auto reached = std::make_shared<std::latch>(threads + 1);
    for (int thread = 0; thread < threads; ++thread) Post([reached] { reached->arrive_and_wait(); });
    reached->arrive_and_wait();
}

Action Worker::TakeJob() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [&] { return !mJobs.empty(); });
        const auto due = mJobs.begin()->first;
        if (due <= Clock::now()) return std::move(mJobs.extract(mJobs.begin()).mapped());
        mWake.wait_until(lock, due);
    }
}

}  // namespace Base
