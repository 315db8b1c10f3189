/*
 * Finds the file of a bundle in the download cache or among the built-in files, loads it and
 * shares the result by the digest of its data. `Load` does so at once with the files at hand,
 * while `LoadAsync` may download a missing file first and gives callers who want the same bundle
 * one common `Fetch`. Both pass what they read through `Admit`, and after a failure ask
 * `ForgetIfDamaged` whether another file is worth trying. `mLoaded` keeps bundles alive until
 * `UnloadUnused` or `Close`.
 */
#include "platform/packages/BundleStore.h"

#include <fcntl.h>

#include "base/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/packages/FileNames.h"

namespace Platform::Packages {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Missing = "It has not been downloaded.";

fs::path FindBuiltinFolder(const std::string& packageName) {
    fs::path found;
    for (const auto& content : Engine::Application::ContentPaths()) {
        const auto folder = content / BuiltinRootName / packageName;
        // A later content path wins over an earlier one. The error code keeps a missing folder
        // from throwing.
        if (std::error_code error; fs::is_directory(folder, error)) found = folder;
    }
    return found;
}

Crypto::Sha256Digest DigestOfFile(const fs::path& path) {
    Base::File file(path, O_RDONLY);
    // Hashing in blocks of 256 KiB keeps memory use the same for a file of any size.
    Base::Bytes block(256 << 10);
    Crypto::Sha256 hash;
    while (const auto count = file.Read(block)) hash.Update(std::span(block).first(count));
    return hash.Finish();
}

}  // namespace

BundleStore::BundleStore(std::string packageName) : mPackageName(std::move(packageName)) {
    // The name becomes part of paths below, so it is checked first.
    RequireSafeName(mPackageName, "package name");
    mCacheFolder = Engine::Application::DataPath() / "packages" / mPackageName;
    mBuiltinFolder = FindBuiltinFolder(mPackageName);
}

bool BundleStore::IsCached(const BundleRecord& bundle) const {
    return HasFile(CachePath(bundle), bundle.fileSize);
}

bool BundleStore::IsBuiltin(const BundleRecord& bundle) const {
    const auto name = bundle.FileName();
    // A built-in file that was found damaged stays on disk, and is passed over here from then on.
    if (mBuiltinFolder.empty() || mDamagedBuiltins.contains(name)) return false;
    if (mSetup.builtinFiles && !mSetup.builtinFiles->Query(mPackageName, name, bundle.FileCrcText())) return false;
    return HasFile(mBuiltinFolder / name, bundle.fileSize);
}

std::optional<fs::path> BundleStore::Locate(const BundleRecord& bundle) const {
    // The cache comes first, so a downloaded replacement is preferred to the built-in file.
    if (IsCached(bundle)) return CachePath(bundle);
    if (IsBuiltin(bundle)) return mBuiltinFolder / bundle.FileName();
    return std::nullopt;
}

std::optional<WantedFile> BundleStore::ToDownload(const BundleRecord& bundle) const {
    // `remoteFiles` is used below, so the check for a server has to come first.
    if (!mSetup.HasServer() || Locate(bundle)) return std::nullopt;
    const auto name = bundle.FileName();
    return WantedFile{bundle.name,
                      CachePath(bundle),
                      bundle.fileSize,
                      bundle.fileDigest,
                      {mSetup.remoteFiles->MainUrl(name), mSetup.remoteFiles->FallbackUrl(name)}};
}

std::optional<WantedFile> BundleStore::ToUnpack(const BundleRecord& bundle) const {
    // Only a bundle that is built in and not yet cached is unpacked. It has no URLs, and names the
    // built-in file as its source instead.
    if (IsCached(bundle) || !IsBuiltin(bundle)) return std::nullopt;
    return WantedFile{
        bundle.name, CachePath(bundle), bundle.fileSize, bundle.fileDigest, {}, mBuiltinFolder / bundle.FileName()};
}

std::shared_ptr<const Bundle> BundleStore::Read(const BundleRecord& bundle, const fs::path& file) const {
    if (!mSetup.decryptor) return Bundle::LoadFromFile(file, bundle.dataCrc);
    std::shared_ptr<FileStream> stream;
    return mSetup.decryptor->LoadAssetBundle({bundle.name, file, bundle.dataCrc}, stream);
}

std::shared_ptr<BundleRequest> BundleStore::ReadAsync(const BundleRecord& bundle, const fs::path& file) const {
    if (!mSetup.decryptor) return BundleRequest::LoadFromFile(file, bundle.dataCrc);
    // This share of the stream ends with the return. `BundleRequest::LoadFromStream` keeps its own
    // until the read is done.
    std::shared_ptr<FileStream> stream;
    auto request = mSetup.decryptor->LoadAssetBundleAsync({bundle.name, file, bundle.dataCrc}, stream);
    if (!request) throw Base::NullError("The decryptor gave no request.");
    return request;
}

std::shared_ptr<const Bundle> BundleStore::Admit(const BundleRecord& bundle, std::shared_ptr<const Bundle> loaded) {
    if (!loaded || loaded->Digest() != bundle.dataDigest) throw Base::FormatError("It does not match the manifest.");
    // If the same data was admitted in the meantime, the earlier bundle is returned and the new
    // one dropped, so that all callers share one copy.
    return mLoaded.try_emplace(bundle.dataDigest, std::move(loaded)).first->second;
}

// A sound file also fails to load with the wrong decryptor, and downloading it again would not help.
bool BundleStore::ForgetIfDamaged(const BundleRecord& bundle, const fs::path& file) {
    try {
        // Intact by its digest, so the failure has another cause and the file is kept.
        if (DigestOfFile(file) == bundle.fileDigest) return false;
        if (file == CachePath(bundle)) {
            fs::remove(file);
        } else {
            mDamagedBuiltins.insert(bundle.FileName());
        }
    } catch (const std::system_error&) {
        // A file that can not be read or removed is not reported as damaged, which ends the
        // caller's retries instead of repeating them on the same file.
        return false;
    }
    Engine::Console::Warning(Base::Format("The file of the bundle '{0}' is damaged, and is not used.", bundle.name));
    return true;
}

std::string BundleStore::Complaint(const BundleRecord& bundle, std::string_view reason) const {
    return Base::Format("Can not load the bundle '{0}' of the package '{1}': {2}", bundle.name, mPackageName, reason);
}

std::shared_ptr<const Bundle> BundleStore::Load(const BundleRecord& bundle) {
    if (auto loaded = FindLoaded(bundle)) return loaded;
    std::string failure(Missing);
    // Each failed round must rule out a file, or the loop stops. A damaged cached file is removed,
    // the built-in one is tried next, and if that is damaged too, `Locate` finds nothing and the
    // last failure is reported.
    while (const auto file = Locate(bundle)) {
        try {
            return Admit(bundle, Read(bundle, *file));
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!ForgetIfDamaged(bundle, *file)) break;
    }
    throw std::runtime_error(Complaint(bundle, failure));
}

std::shared_ptr<const Bundle> BundleStore::FindLoaded(const BundleRecord& bundle) const {
    const auto found = mLoaded.find(bundle.dataDigest);
    return found == mLoaded.end() ? nullptr : found->second;
}

std::shared_ptr<BundleStore::Fetch> BundleStore::LoadAsync(const BundleRecord& bundle) {
    if (const auto found = mFetches.find(bundle.dataDigest); found != mFetches.end()) return found->second;
    const auto fetch = std::make_shared<Fetch>(mPackageName);
    if (const auto found = mLoaded.find(bundle.dataDigest); found != mLoaded.end()) {
        fetch->mBundle = found->second;
        fetch->Finish();
    } else {
        fetch->Begin();
        // `Run` removes this entry when it ends, so it must be there before `Run` starts.
        mFetches.emplace(bundle.dataDigest, fetch);
        Run(fetch, bundle);
    }
    return fetch;
}

// Both parameters are taken by value, since the coroutine outlives the call and a reference could
// dangle.
Base::Task BundleStore::Run(std::shared_ptr<Fetch> fetch, BundleRecord bundle) {
    std::string failure(Missing);
    // At most one download is made. If a cached file is damaged, the first round deletes it, the
    // second downloads and reads a new one, and should that fail its digest as well, the third
    // finds no file and gives up.
    for (bool mayDownload = true; !fetch->mBundle;) {
        // Declared outside the `try` so that the handler can tell the failures apart: it is still
        // empty when the download failed, and then there is no file to blame and no retry.
        std::optional<fs::path> file;
        try {
            if (const auto wanted = mayDownload ? ToDownload(bundle) : std::nullopt) {
                mayDownload = false;
                const auto download =
                    std::make_shared<Downloader>(mPackageName, std::vector{*wanted}, DownloadLimits());
                download->BeginDownload();
                co_await download->Task();
                if (!download->Error().empty()) throw std::runtime_error(download->Error());
            }
            file = Locate(bundle);
            if (!file) break;
            const auto request = ReadAsync(bundle, *file);
            co_await request->Task();
            if (!request->Error().empty()) throw std::runtime_error(request->Error());
            fetch->mBundle = Admit(bundle, request->Result());
        } catch (const std::exception& error) {
            failure = error.what();
            if (!file || !ForgetIfDamaged(bundle, *file)) break;
        }
    }
    // Erased before finishing, so that a caller who reacts to the end by loading again gets the
    // loaded bundle or a new attempt, not this `Fetch`.
    mFetches.erase(bundle.dataDigest);
    fetch->Finish(fetch->mBundle ? std::string() : Complaint(bundle, failure));
}

void BundleStore::UnloadUnused() {
    // A count of one means that only this map still holds the bundle.
    std::erase_if(mLoaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Drops only the store's own shares; a bundle that someone else holds stays valid.
void BundleStore::Close() {
    EndUse();
    mSetup = {};
    mFetches.clear();
    mLoaded.clear();
}

}  // namespace Platform::Packages
