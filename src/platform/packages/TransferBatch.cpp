/*
 * Runs a list of downloads a few at a time, retries them and gathers news about them. Jobs wait in
 * mWaiting and move to mRunning as slots come free. Each change of a transfer calls Update, which
 * settles ended jobs, fills the slots and publishes. The news is handed to the thread that takes
 * it under mMutex.
 */
#include "platform/packages/TransferBatch.h"

#include <algorithm>

#include "base/MainThread.h"
#include "platform/packages/Worker.h"

namespace Platform::Packages {
namespace {

constexpr std::chrono::milliseconds RetryDelay(200);

}  // namespace

TransferBatch::TransferBatch(std::vector<WantedFile> files, DownloadLimits limits, Base::Action onNews)
    : mFiles(std::move(files)), mLimits(limits), mOnNews(std::move(onNews)) {
    for (std::size_t file = 0; file < mFiles.size(); ++file) mWaiting.push_back({file});
}

TransferBatch::News TransferBatch::TakeNews() {
    const std::scoped_lock lock(mMutex);
    // Reset under the same lock as the taking, so that later news is announced again.
    mIsAnnounced = false;
    return {std::exchange(mNews.started, {}), std::exchange(mNews.failed, {}), mNews.doneCount, mNews.doneBytes,
            mNews.isOver};
}

void TransferBatch::SetPaused(bool paused) {
    mIsPaused = paused;
    if (!paused) return Update();
    // Goes from back to front, so that A, B, C running wait as A, B, C again, ahead of the rest
    // and with their attempt counts kept.
    for (; !mRunning.empty(); mRunning.pop_back()) {
        auto& job = mRunning.back();
        job.transfer.reset();
        mWaiting.push_front(job);
    }
}

void TransferBatch::Update() {
    if (mIsPaused) return;
    mRunning.remove_if([&](Job& job) { return Settle(job); });
    StartWaiting();
    Publish();
}

bool TransferBatch::Settle(Job& job) {
    if (!job.transfer || !job.transfer->Outcome()) return false;
    const auto error = *std::exchange(job.transfer, nullptr)->Outcome();
    // With 2 retries, attempts 0, 1 and 2 are made. In between, the job stays in mRunning without
    // a transfer and keeps its slot.
    if (!error.empty() && job.attempt++ < mLimits.retries) {
        const auto retry = [this, file = job.file] {
            // During the delay, a pause may have moved the job away, or a resume may have started
            // it already.
            const auto waiting = std::ranges::find(mRunning, file, &Job::file);
            if (waiting != mRunning.end() && !waiting->transfer) Start(*waiting);
        };
        Worker::Transfers().Post({this, retry}, RetryDelay);
        return false;
    }
    const std::scoped_lock lock(mMutex);
    if (error.empty()) {
        ++mNews.doneCount;
        mFinishedBytes += mFiles[job.file].size;
    } else {
        mNews.failed.emplace_back(job.file, error);
        mHasFailed = true;
    }
    return true;
}

// Once a file has failed for good, no other is begun: on a dead line, each would use up its own time-outs.
void TransferBatch::StartWaiting() {
    if (mHasFailed) mWaiting.clear();
    while (!mWaiting.empty() && std::ssize(mRunning) < std::max(mLimits.parallelFiles, 1)) {
        Start(mRunning.emplace_back(mWaiting.front()));
        mWaiting.pop_front();
    }
}

void TransferBatch::Start(Job& job) {
    job.transfer = Transfer::Join(mFiles[job.file], job.attempt, mLimits.stallTimeout);
    job.transfer->Changed().Add({this, &TransferBatch::Update});
    if (std::exchange(job.hasStarted, true)) return;
    const std::scoped_lock lock(mMutex);
    mNews.started.push_back(job.file);
}

void TransferBatch::Publish() {
    auto bytes = mFinishedBytes;
    for (const auto& job : mRunning) bytes += job.transfer ? job.transfer->StoredBytes() : 0;
    const std::scoped_lock lock(mMutex);
    // A file that starts over must not move a progress bar backwards.
    mNews.doneBytes = std::max(mNews.doneBytes, bytes);
    // Nothing can be waiting then, as there is at least one slot and StartWaiting leaves none free
    // while a file waits.
    mNews.isOver = mRunning.empty();
    if (!std::exchange(mIsAnnounced, true)) Base::MainThread::Post(mOnNews);
}

}  // namespace Platform::Packages
