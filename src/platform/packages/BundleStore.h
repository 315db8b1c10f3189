#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/packages/Downloader.h"
#include "platform/packages/Manifest.h"
#include "platform/packages/Services.h"

namespace Platform::Packages {

/// The bundles of one package: where their files are, and those that are in memory. It hands out no bundle whose data
/// it has not compared with the manifest, and forgets a file that it finds damaged. Main thread only.
class BundleStore final : public Base::Object {
public:
    /// Gets one bundle into memory, downloading it when it is missing.
    class Fetch final : public Operation {
    public:
        explicit Fetch(std::string packageName) : Operation(std::move(packageName)) {}

    private:
        friend class BundleStore;

        std::shared_ptr<const Bundle> mBundle;  // Keeps it from being unloaded while this object lives.
    };

    explicit BundleStore(std::string packageName);

    const PackageSetup& Setup() const { return mSetup; }
    void SetSetup(PackageSetup setup) { mSetup = std::move(setup); }

    const std::filesystem::path& CacheFolder() const { return mCacheFolder; }
    /// Empty when nothing of the package ships in the client.
    const std::filesystem::path& BuiltinFolder() const { return mBuiltinFolder; }

    /// What it takes to have the bundle at hand, or to have it in the cache; nothing when there is nothing to do.
    std::optional<WantedFile> ToDownload(const BundleRecord& bundle) const;
    std::optional<WantedFile> ToUnpack(const BundleRecord& bundle) const;

    /// Throws when the bundle is missing or broken. It never waits for the network.
    std::shared_ptr<const Bundle> Load(const BundleRecord& bundle);
    /// Null unless the bundle is in memory.
    std::shared_ptr<const Bundle> FindLoaded(const BundleRecord& bundle) const;
    /// The result may be done already.
    std::shared_ptr<Fetch> LoadAsync(const BundleRecord& bundle);
    /// Frees the data of every bundle that no load is waiting for. Assets do not need it once they are made.
    void UnloadUnused();
    /// Lets go of the services and of every bundle, for good.
    void Close();

private:
    std::filesystem::path CachePath(const BundleRecord& bundle) const { return mCacheFolder / bundle.FileName(); }
    bool IsCached(const BundleRecord& bundle) const;
    bool IsBuiltin(const BundleRecord& bundle) const;
    std::optional<std::filesystem::path> Locate(const BundleRecord& bundle) const;

    std::shared_ptr<const Bundle> Read(const BundleRecord& bundle, const std::filesystem::path& file) const;
    std::shared_ptr<BundleRequest> ReadAsync(const BundleRecord& bundle, const std::filesystem::path& file) const;
    std::shared_ptr<const Bundle> Admit(const BundleRecord& bundle, std::shared_ptr<const Bundle> loaded);
    bool ForgetIfDamaged(const BundleRecord& bundle, const std::filesystem::path& file);
    std::string Complaint(const BundleRecord& bundle, std::string_view reason) const;

    Base::Task Run(std::shared_ptr<Fetch> fetch, BundleRecord bundle);

    std::string mPackageName;
    std::filesystem::path mCacheFolder;
    std::filesystem::path mBuiltinFolder;
    PackageSetup mSetup;
    std::set<std::string> mDamagedBuiltins;
    // By the digest of the data, so that a bundle that an update leaves unchanged stays loaded.
    std::map<Crypto::Sha256Digest, std::shared_ptr<const Bundle>> mLoaded;
    std::map<Crypto::Sha256Digest, std::shared_ptr<Fetch>> mFetches;
};

}  // namespace Platform::Packages
