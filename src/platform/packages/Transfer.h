#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Multicast.h"
#include "base/Ref.h"
#include "platform/crypto/Digest.h"
#include "platform/net/HttpClient.h"

namespace Platform::Packages {

/// A file that the cache should have, and where to get it.
struct WantedFile {
    std::string bundleName;
    std::filesystem::path destination;
    std::uint64_t size = 0;
    Crypto::Sha256Digest digest{};
    std::array<std::string, 2> urls;
    std::filesystem::path original;  // When set, it is copied, and nothing is downloaded.
};

/// Whether there is a regular file of that size. The cache is asked nothing else until a bundle is loaded.
bool HasFile(const std::filesystem::path& path, std::uint64_t size);

/// One attempt to bring one file into the cache. The bytes are appended to a ".part" file, which a later attempt goes
/// on with, and which gets its real name only once it is whole and matches. The hash follows the writing closely but on
/// `Worker::Hashes`, reading back what was stored. Dropping the last holder cancels. Only on `Worker::Transfers`.
class Transfer final : public Base::Object {
public:
    /// The transfer that is under way to the file's destination, or else a new one. It never ends inside this call.
    static std::shared_ptr<Transfer> Join(const WantedFile& file, int attempt, std::chrono::milliseconds stallTimeout);

    explicit Transfer(WantedFile file) : mFile(std::move(file)) {}
    ~Transfer() override;

    std::uint64_t StoredBytes() const { return mStored; }
    /// Nothing while it runs; then the error, or the empty text.
    const std::optional<std::string>& Outcome() const { return mOutcome; }
    Base::Multicast<void()>& Changed() { return mChanged; }

private:
    class Receiver;

    /// Queues a step, which is skipped once this transfer is over. What it throws ends the transfer. Any thread.
    static void Post(const Base::Ref<Transfer>& transfer, Base::Delegate<void(Transfer&)> step);

    void Start(Net::HttpRequest request);
    void OpenPart();
    void CopyBlock();
    void OnStored(std::uint64_t stored, bool isLast);
    void GoOn();
    void HashShare();
    void OnHashed(std::uint64_t hashed);
    void Commit();
    void End(std::string error);

    WantedFile mFile;
    std::optional<Base::File> mPart;
    std::optional<Base::File> mOriginal;
    std::shared_ptr<Crypto::Sha256> mHash = std::make_shared<Crypto::Sha256>();  // Shared with a hashing job.
    std::uint64_t mStored = 0;
    std::uint64_t mHashed = 0;
    bool mIsHashing = false;
    bool mHasLastByte = false;
    std::optional<std::string> mOutcome;
    Base::Multicast<void()> mChanged;
    Net::HttpClient mHttp;  // Last, so that its receiver stops writing before mPart closes.
};

}  // namespace Platform::Packages
