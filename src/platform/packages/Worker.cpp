#include "platform/packages/Worker.h"

#include <future>
#include <thread>

#include "base/Immortal.h"

namespace Platform::Packages {

Worker& Worker::Transfers() {
    static Base::Immortal<Worker> worker;
    return *worker;
}

Worker& Worker::Loads() {
    static Base::Immortal<Worker> worker;
    return *worker;
}

void Worker::FlushAll() {
    Transfers().Flush();
    Loads().Flush();
}

void Worker::Post(Base::Action job, std::chrono::milliseconds delay) {
    {
        const std::scoped_lock lock(mMutex);
        if (!mHasThread) {
            std::thread([this] {
                for (;;) Base::RunReported(TakeJob());
            }).detach();
            mHasThread = true;
        }
        mJobs.emplace(Clock::now() + delay, std::move(job));
    }
    mWake.notify_one();
}

void Worker::Flush() {
    if (const std::scoped_lock lock(mMutex); !mHasThread) return;
    const auto reached = std::make_shared<std::promise<void>>();
    const auto future = reached->get_future();
    Post([reached] { reached->set_value(); });
    future.wait();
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
