/*
 * Brings a file into place by way of a part file, from a built-in copy or over HTTP, and hashes it
 * as it grows. Join registers a transfer under its destination and queues Start, which either
 * copies block by block or streams into a Receiver. Both report to OnStored, and GoOn then has new
 * bytes hashed or, once the last one is hashed, calls Commit. A transfer's state has no lock: the
 * HTTP thread and the hashing jobs hand their results over through Post. An outcome is set in End
 * alone.
 */
#include "platform/packages/Transfer.h"

#include <algorithm>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>

#include "base/Immortal.h"
#include "platform/packages/Worker.h"

namespace Platform::Packages {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t BlockSize = 256 << 10;
constexpr std::uint64_t HashShareSize = 4 * BlockSize;
constexpr std::chrono::milliseconds ReportInterval(50);
constexpr std::uint64_t GatherSize = 64 << 10;
constexpr int RangeNotSatisfiable = 416;

std::unordered_map<std::string, std::weak_ptr<Transfer>>& UnderWay() {
    static Base::Immortal<std::unordered_map<std::string, std::weak_ptr<Transfer>>> transfers;
    return *transfers;
}

// Each thread that reads part files has its own.
std::span<std::uint8_t> Block(std::uint64_t wanted) {
    thread_local std::vector<std::uint8_t> block(BlockSize);
    return std::span(block).first(static_cast<std::size_t>(std::min<std::uint64_t>(wanted, BlockSize)));
}

fs::path PartOf(fs::path destination) {
    return destination += ".part";
}

}  // namespace

bool HasFile(const fs::path& path, std::uint64_t size) {
    std::error_code error;
    return fs::file_size(path, error) == size && !error;
}

/// Appends the body to the part file, on the HTTP thread.
class Transfer::Receiver final : public Net::IHttpReceiver {
public:
    Receiver(Transfer& transfer, std::uint64_t stored)
        : mTransfer(transfer), mPart(*transfer.mPart), mSize(transfer.mFile.size), mStored(stored) {}

    bool OnHead(const Net::HttpHead& head) override {
        // The server has nothing at the offset asked for, so the part file is no use as a start
        // and is emptied. Other failed statuses leave it for a later attempt.
        if (head.status == RangeNotSatisfiable) Refuse(head.StatusError());
        if (!head.IsSuccess()) throw std::runtime_error(head.StatusError());
        if (head.offset > mStored) Refuse("The server sent another part of the file than was asked for.");
        // This can not wrap around: the offset is at most mStored by now, and Start sends no
        // request unless that is below the size.
        if (head.contentLength.value_or(0) > mSize - head.offset) Refuse(TooLong);
        // An answer may begin earlier than asked: with 300 bytes stored and offset 0, the part
        // file is cut to 0 and filled anew. Nothing has been reported yet, so no hashed byte is
        // taken back.
        if (head.offset < mStored) mPart.Truncate(head.offset);
        mStored = mReported = head.offset;
        return true;
    }

    bool OnBody(Base::ByteSpan chunk) override {
        // Gathered bytes count too, as they are not yet in mStored. With size 100, 60 stored and
        // 30 gathered, a chunk of 11 is refused.
        if (chunk.size() > mSize - mStored - mGathered.size()) Refuse(TooLong);
        mGathered.reserve(GatherSize);
        mGathered.insert(mGathered.end(), chunk.begin(), chunk.end());
        // A full chunk has more behind it, and fewer writes are faster. A broken transfer fetches these bytes again.
        if (chunk.size() == MaxChunkSize && mGathered.size() < std::min(GatherSize, mSize - mStored)) return true;
        mPart.Write(mGathered);
        mStored += mGathered.size();
        mGathered.clear();
        if (mStored < mSize && (mStored - mReported >= BlockSize || Clock::now() - mReportTime >= ReportInterval)) {
            Report(false);
        }
        return true;
    }

    void OnEnd(const std::string& error) override {
        if (error.empty()) return Report(true);
        Post(mTransfer, [error](Transfer& transfer) { transfer.End(error); });
    }

private:
    static constexpr const char* TooLong = "The file is longer than the manifest says.";

    /// For an answer that puts in doubt what is stored so far.
    [[noreturn]] void Refuse(const std::string& reason) {
        mPart.Truncate(0);
        throw std::runtime_error(reason);
    }

    void Report(bool isLast) {
        mReported = mStored;
        mReportTime = Clock::now();
        Post(mTransfer, [stored = mStored, isLast](Transfer& transfer) { transfer.OnStored(stored, isLast); });
    }

    Base::Ref<Transfer> mTransfer;
    Base::File& mPart;
    std::uint64_t mSize;
    std::uint64_t mStored;
    std::uint64_t mReported = 0;
    Base::Bytes mGathered;
    Clock::time_point mReportTime = Clock::now();
};

std::shared_ptr<Transfer> Transfer::Join(const WantedFile& file, int attempt, std::chrono::milliseconds stallTimeout) {
    auto& entry = UnderWay()[file.destination];
    if (auto running = entry.lock()) return running;
    const auto transfer = std::make_shared<Transfer>(file);
    entry = transfer;
    // Attempts alternate between the two addresses: 0 and 2 take the first, 1 takes the second. A
    // caller who joined a running transfer has no say in this.
    Net::HttpRequest request{.url = file.urls[static_cast<std::size_t>(attempt) % file.urls.size()],
                             .stallTimeout = stallTimeout};
    Post(transfer, [request](Transfer& self) { self.Start(request); });
    return transfer;
}

Transfer::~Transfer() {
    // A transfer that has ended removed its entry then, and a newer one may stand there under the
    // same destination.
    if (!mOutcome) UnderWay().erase(mFile.destination);
}

void Transfer::Post(const Base::Ref<Transfer>& transfer, Base::Delegate<void(Transfer&)> step) {
    Worker::Transfers().Post([transfer, run = std::move(step)] {
        // Held for the whole step, as End calls listeners that may drop the last other pointer.
        const auto held = transfer.Lock();
        if (!held || held->mOutcome) return;
        try {
            run(*held);
        } catch (const std::exception& error) {
            held->End(error.what());
        }
    });
}

void Transfer::Start(Net::HttpRequest request) {
    if (HasFile(mFile.destination, mFile.size)) return End({});
    OpenPart();
    if (!mFile.original.empty()) {
        mOriginal.emplace(mFile.original, O_RDONLY);
        mPart->Truncate(0);
        return CopyBlock();
    }
    request.rangeStart = mPart->Size();
    // A part file of full size needs no request, only hashing. A file of size 0 comes this way too
    // and goes straight on to Commit.
    if (request.rangeStart >= mFile.size) return OnStored(request.rangeStart, true);
    const auto receiver = std::make_shared<Receiver>(*this, request.rangeStart);
    mHttp.Stream(std::move(request), receiver);
}

void Transfer::OpenPart() {
    fs::create_directories(mFile.destination.parent_path());
    mPart.emplace(PartOf(mFile.destination), O_RDWR | O_CREAT | O_APPEND);
    if (flock(mPart->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another process is downloading the file.");
    }
    // Checked after the lock, as another process might still be writing before. What is longer
    // than the file can not be a start of it.
    if (mPart->Size() > mFile.size) mPart->Truncate(0);
}

void Transfer::CopyBlock() {
    const auto block = Block(mFile.size - mStored);
    if (mOriginal->Read(block) != block.size()) throw std::runtime_error("The built-in file is cut short.");
    mPart->Write(block);
    const auto stored = mStored + block.size();
    if (stored < mFile.size) Post(this, [](Transfer& self) { self.CopyBlock(); });
    OnStored(stored, stored == mFile.size);
}

void Transfer::OnStored(std::uint64_t stored, bool isLast) {
    if (isLast && stored < mFile.size) throw std::runtime_error("The file is shorter than the manifest says.");
    mStored = stored;
    mHasLastByte = isLast;
    if (!isLast) mChanged();
    GoOn();
}

void Transfer::GoOn() {
    // One job at a time: the hash must take the bytes in order. OnHashed calls here again for what
    // was stored meanwhile.
    if (mIsHashing) return;
    if (mHashed < mStored) return HashShare();
    if (mHasLastByte) Commit();
}

// A share at a time, so that a job of a transfer that is over ends soon. The job opens the part file for itself: one
// that shared this transfer's descriptor would hold its lock after the end, against the next attempt.
void Transfer::HashShare() {
    mIsHashing = true;
    // With 2.5 MiB stored at once, the shares end at 1, 2 and 2.5 MiB. Hashing begins at 0 even
    // when a download is resumed, so bytes from earlier attempts are read back as well.
    const auto end = std::min(mStored, mHashed + HashShareSize);
    Worker::Hashes().Post(
        [transfer = Base::Ref(this), path = PartOf(mFile.destination), hash = mHash, begin = mHashed, end] {
            std::string error;
            try {
                const Base::File part(path, O_RDONLY);
                for (auto at = begin; at < end;) {
                    const auto block = Block(end - at);
                    hash->Update(block.first(part.ReadAt(at, block)));
                    at += block.size();
                }
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            // Posted on failure too, since throwing inside the step is what ends the transfer.
            Post(transfer, [end, error](Transfer& self) {
                if (!error.empty()) throw std::runtime_error(error);
                self.OnHashed(end);
            });
        });
}

void Transfer::OnHashed(std::uint64_t hashed) {
    mHashed = hashed;
    mIsHashing = false;
    GoOn();
}

// Not synced: what a power cut damages is found when the bundle is loaded.
void Transfer::Commit() {
    if (mHash->Finish() != mFile.digest) {
        // If it stayed, each later attempt would find a part file of full size and fail on the
        // same bytes.
        fs::remove(PartOf(mFile.destination));
        throw std::runtime_error("The file does not match the manifest.");
    }
    fs::rename(PartOf(mFile.destination), mFile.destination);
    End({});
}

void Transfer::End(std::string error) {
    if (mOutcome) return;
    // The order matters. The receiver writes through a reference to mPart, so it has to stop
    // first. The entry goes before mChanged is called, so that a listener who joins again gets a
    // new transfer, and the outcome is there for it to read.
    mHttp.Cancel();
    mPart.reset();
    UnderWay().erase(mFile.destination);
    mOutcome = std::move(error);
    mChanged();
}

}  // namespace Platform::Packages
