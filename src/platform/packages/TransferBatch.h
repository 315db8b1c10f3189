#pragma once

#include <deque>
#include <list>
#include <mutex>
#include <vector>

#include "platform/packages/Downloader.h"
#include "platform/packages/Transfer.h"

namespace Platform::Packages {

/// The side of a `Downloader` that keeps the transfers going, so that none waits for a frame. Apart from the
/// constructor and `TakeNews`, only on `Worker::Transfers`, where it must be paused or over before it is dropped.
class TransferBatch final : public Base::Object {
public:
    /// What has happened, with files as indices. The lists hold only what has not been taken yet.
    struct News {
        std::vector<std::size_t> started;
        std::vector<std::pair<std::size_t, std::string>> failed;
        int doneCount = 0;
        std::uint64_t doneBytes = 0;
        bool isOver = false;
    };

    /// `onNews` is posted to the main thread when there is something to take.
    TransferBatch(std::vector<WantedFile> files, DownloadLimits limits, Base::Action onNews);

    News TakeNews();
    /// Pausing lets go of the running transfers; their part files stay. A new batch is paused.
    void SetPaused(bool paused);

private:
    struct Job {
        std::size_t file = 0;
        int attempt = 0;
        bool hasStarted = false;
        std::shared_ptr<Transfer> transfer;  // Null while it waits.
    };

    void Update();
    /// Returns whether the job is finished with.
    bool Settle(Job& job);
    void StartWaiting();
    void Start(Job& job);
    void Publish();

    std::vector<WantedFile> mFiles;
    DownloadLimits mLimits;
    Base::Action mOnNews;
    std::deque<Job> mWaiting;
    std::list<Job> mRunning;
    std::uint64_t mFinishedBytes = 0;
    bool mIsPaused = true;
    bool mHasFailed = false;

    std::mutex mMutex;  // For the two below.
    News mNews;
    bool mIsAnnounced = false;
};

}  // namespace Platform::Packages
