/*
 * Turns a list of wanted files into one batch of transfers and retells the batch's news as events.
 * Files can be merged in until the download begins; from then on `OnNews` takes what the batch
 * reports, raises the events and ends the download when the batch is over. Cancelling goes through
 * the same `End`, while `Abandon` stops the batch without a result. The batch pointer doubles as
 * the sign that news still counts.
 */
#include "platform/packages/Downloader.h"

#include <unordered_set>

#include "base/Format.h"
#include "platform/packages/TransferBatch.h"
#include "platform/packages/Worker.h"

namespace Platform::Packages {

Downloader::Downloader(std::string packageName, const std::vector<WantedFile>& files, DownloadLimits limits)
    : Operation(std::move(packageName)), mLimits(limits) {
    Add(files);
}

void Downloader::Combine(const Downloader& other) {
    if (mHasBegun) throw std::logic_error("A download that has begun can not be combined with another.");
    if (&other != this) Add(other.mFiles);
}

void Downloader::Add(const std::vector<WantedFile>& files) {
    std::unordered_set<std::string> known;
    for (const auto& file : mFiles) known.insert(file.destination);
    for (const auto& file : files) {
        // The destination decides what is a duplicate, so the total counts each file once: 100 and
        // 50 bytes with the first repeated make 150.
        if (!known.insert(file.destination).second) continue;
        mFiles.push_back(file);
        mTotalBytes += static_cast<std::int64_t>(file.size);
    }
}

void Downloader::BeginDownload() {
    // Cancelling sets this flag too, so a cancelled download can not be begun afterwards.
    if (std::exchange(mHasBegun, true)) return;
    Begin();
    mBatch = std::make_shared<TransferBatch>(mFiles, mLimits, Base::Action(this, &Downloader::OnNews));
    // Passes on a pause that was asked for before there was a batch.
    SetPaused(mIsPaused);
}

void Downloader::SetPaused(bool paused) {
    mIsPaused = paused;
    // The copied pointer keeps the batch alive until the worker has run this, even when
    // `StopBatch` drops ours right away.
    if (mBatch) Worker::Transfers().Post([batch = mBatch, paused] { batch->SetPaused(paused); });
}

void Downloader::CancelDownload() {
    mHasBegun = true;
    End("The download was cancelled.");
}

void Downloader::OnNews() {
    if (!mBatch) return;
    const auto news = mBatch->TakeNews();
    // Any listener may cancel, after which the others hear nothing more.
    const auto raise = [&](const auto& event, const auto&... arguments) {
        event.ForEach([&](const auto& listener) {
            if (mBatch) Base::RunReported([&] { listener(arguments...); });
        });
    };
    for (const auto file : news.started) {
        raise(mFileStarted, mFiles[file].bundleName, static_cast<std::int64_t>(mFiles[file].size));
    }
    if (news.doneCount != mCurrentCount || std::cmp_not_equal(news.doneBytes, mCurrentBytes)) {
        mCurrentCount = news.doneCount;
        mCurrentBytes = static_cast<std::int64_t>(news.doneBytes);
        SetProgress(static_cast<float>(mCurrentBytes) / static_cast<float>(mTotalBytes));
        raise(mProgressed, TotalCount(), mCurrentCount, mTotalBytes, mCurrentBytes);
    }
    for (const auto& [file, error] : news.failed) {
        const auto& name = mFiles[file].bundleName;
        if (mFirstFailure.empty()) mFirstFailure = Base::Format("Can not fetch the bundle '{0}': {1}", name, error);
        raise(mFileFailed, name, error);
    }
    // An empty first failure means success. A listener above may have ended the download already.
    if (news.isOver && mBatch) End(mFirstFailure);
}

void Downloader::StopBatch() {
    SetPaused(true);
    mBatch.reset();
}

void Downloader::End(const std::string& error) {
    // Set before the listeners run, so one that cancels from `Over` does not end it twice.
    if (std::exchange(mHasEnded, true)) return;
    const auto held = Base::Share(*this);
    StopBatch();
    mOver.ForEach([&](const auto& listener) { Base::RunReported([&] { listener(error.empty()); }); });
    Finish(error);
}

void Downloader::Abandon() {
    mHasEnded = true;
    StopBatch();
    Operation::Abandon();
}

}  // namespace Platform::Packages
