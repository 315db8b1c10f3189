#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/packages/Operation.h"
#include "platform/packages/Transfer.h"

namespace Platform::Packages {

class TransferBatch;

struct DownloadLimits {
    int parallelFiles = 10;
    /// For each file, after its first attempt.
    int retries = 3;
    /// How long nothing may arrive. A slow transfer may take any time.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
};

/// Brings bundle files into the cache: from the server, or as an unpacker from among the built-in files. It waits for
/// `BeginDownload`. Several may want the same file, which is then fetched once. Files are named by their bundles.
class Downloader final : public Operation {
public:
    Downloader(std::string packageName, const std::vector<WantedFile>& files, DownloadLimits limits);

    int TotalCount() const { return static_cast<int>(mFiles.size()); }
    std::int64_t TotalBytes() const { return mTotalBytes; }
    int CurrentCount() const { return mCurrentCount; }
    std::int64_t CurrentBytes() const { return mCurrentBytes; }

    /// Just before completion.
    Base::Multicast<void(bool succeeded)>& Over() { return mOver; }
    /// At most once a frame.
    Base::Multicast<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>&
    Progressed() {
        return mProgressed;
    }
    /// Once for each file that has used up its retries. No further file is begun after that.
    Base::Multicast<void(const std::string& fileName, const std::string& error)>& FileFailed() { return mFileFailed; }
    Base::Multicast<void(const std::string& fileName, std::int64_t sizeBytes)>& FileStarted() { return mFileStarted; }

    /// Adds the files of `other` that this one does not have. Throws std::logic_error once this one has begun.
    void Combine(const Downloader& other);
    /// Only the first call counts.
    void BeginDownload();
    /// Stops the running transfers too; they go on from where they were.
    void PauseDownload() { SetPaused(true); }
    void ResumeDownload() { SetPaused(false); }
    /// Completes at once, with an error. What has arrived is kept.
    void CancelDownload();

private:
    void Abandon() override;

    void Add(const std::vector<WantedFile>& files);
    void SetPaused(bool paused);
    void OnNews();
    void StopBatch();
    void End(const std::string& error);

    std::vector<WantedFile> mFiles;
    DownloadLimits mLimits;
    std::shared_ptr<TransferBatch> mBatch;  // While it runs.
    bool mHasBegun = false;
    bool mHasEnded = false;
    bool mIsPaused = false;
    std::int64_t mTotalBytes = 0;
    int mCurrentCount = 0;
    std::int64_t mCurrentBytes = 0;
    std::string mFirstFailure;

    Base::Multicast<void(bool)> mOver;
    Base::Multicast<void(int, int, std::int64_t, std::int64_t)> mProgressed;
    Base::Multicast<void(const std::string&, const std::string&)> mFileFailed;
    Base::Multicast<void(const std::string&, std::int64_t)> mFileStarted;
};

}  // namespace Platform::Packages
