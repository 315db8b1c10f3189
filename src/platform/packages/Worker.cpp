#include "platform/packages/Worker.h"

#include <algorithm>
#include <latch>
#include <thread>

#include "base/Immortal.h"

namespace Platform::Packages {

Worker& Worker::Transfers() {
    static Base::Immortal<Worker> worker;
    return *worker;
}

// A few threads hash faster than the one HTTP thread stores, so more would seldom help.
Worker& Worker::Hashes() {
    static Base::Immortal<Worker> worker(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U)));
    return *worker;
}

Worker& Worker::Loads() {
    static Base::Immortal<Worker> worker;
    return *worker;
}

void Worker::FlushAll() {
    // What a hashing job finds is handed back to the transfers.
    Transfers().Flush();
    Hashes().Flush();
    Transfers().Flush();
    Loads().Flush();
}

void Worker::Post(Base::Action job, std::chrono::milliseconds delay) {
    {
        const std::scoped_lock lock(mMutex);
        if (!std::exchange(mHasThreads, true)) {
            for (int thread = 0; thread < mThreadCount; ++thread) {
                std::thread([this] {
                    for (;;) Base::RunReported(TakeJob());
                }).detach();
            }
        }
        mJobs.emplace(Clock::now() + delay, std::move(job));
    }
    mWake.notify_one();
}

// Each thread takes one of the marks and waits for the others, so every job that was taken before them has ended.
void Worker::Flush() {
    if (const std::scoped_lock lock(mMutex); !mHasThreads) return;
    const auto reached = std::make_shared<std::latch>(mThreadCount + 1);
    for (int thread = 0; thread < mThreadCount; ++thread) Post([reached] { reached->arrive_and_wait(); });
    reached->arrive_and_wait();
}

Base::Action Worker::TakeJob() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [&] { return !mJobs.empty(); });
        const auto due = mJobs.begin()->first;
        if (due <= Clock::now()) return std::move(mJobs.extract(mJobs.begin()).mapped());
        mWake.wait_until(lock, due);
    }
}

}  // namespace Platform::Packages
