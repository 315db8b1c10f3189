#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/AssetLoad.h"
#include "platform/packages/Downloader.h"
#include "platform/packages/PackageOperation.h"
#include "platform/packages/SceneLoad.h"
#include "platform/packages/Services.h"

namespace Platform::Packages {

class BundleStore;
struct BundleRecord;
struct Manifest;

/// A named set of assets with a version of its own. It is empty until it is initialised, and again once the system has
/// shut down. Failures end in the `Error` of the operation or load. Main thread only.
class Package final : public Base::Object {
public:
    /// Without tags, every bundle.
    using Tags = std::optional<std::vector<std::string>>;

    /// For `PackageSystem::Create`.
    explicit Package(std::string name);

    const std::string& PackageName() const { return mName; }
    /// Empty while there is no manifest.
    const std::string& Version() const;
    /// Whether `location` is the path or the unambiguous short name of an asset.
    bool Contains(std::string_view location) const;

    /// Takes the services and puts in force the manifest that was last saved, or else the built-in one, or else none.
    /// It can be called again, with other services. Throws std::invalid_argument when the mode lacks a service.
    std::shared_ptr<PackageOperation> Initialize(PackageSetup setup);
    /// Without a server, the answer is the version in force. The time gets the request past caches.
    std::shared_ptr<PackageOperation> RequestVersion(bool appendTime, std::chrono::milliseconds stallTimeout);
    /// Fetches and checks that version's manifest; a refused one changes nothing. With `save`, later starts use it too.
    std::shared_ptr<PackageOperation> UpdateManifest(const std::string& version, bool save,
                                                     std::chrono::milliseconds stallTimeout);

    /// For the bundles of these tags, and the bundles that they need, which are neither cached nor built in.
    std::shared_ptr<Downloader> CreateDownloader(const Tags& tags, DownloadLimits limits = {});
    /// Likewise for those that are built in and not cached, which it copies to the cache.
    std::shared_ptr<Downloader> CreateUnpacker(const Tags& tags, DownloadLimits limits = {});

    // A synchronous load fails when a bundle is missing, and an asynchronous one downloads it. An asynchronous load of
    // what is in memory is done at once. A null type stands for any.

    /// The first object of the file that has the type.
    std::shared_ptr<AssetLoad> LoadAsset(const std::string& location, Base::Type type);
    std::shared_ptr<AssetLoad> LoadAssetAsync(const std::string& location, Base::Type type);
    /// Every object of the file that has the type.
    std::shared_ptr<AssetLoad> LoadSubAssets(const std::string& location, Base::Type type);
    std::shared_ptr<AssetLoad> LoadSubAssetsAsync(const std::string& location, Base::Type type);
    std::shared_ptr<AssetLoad> LoadAllObjectsAsync(const std::string& location) {
        return LoadSubAssetsAsync(location, nullptr);
    }
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& location, Engine::SceneMode mode, bool suspend);

    /// Frees the bundles in memory. Assets need no call: they go with their last holder.
    void UnloadUnusedAssets();

private:
    friend class PackageSystem;

    void Shutdown();
    void Adopt(Manifest manifest);
    void AdoptStored();
    std::shared_ptr<PackageOperation> Run(const Base::Delegate<std::string()>& work);
    std::shared_ptr<PackageOperation> Fetch(const std::string& fileName, const std::string& query,
                                            PackageOperation::Request request);
    std::shared_ptr<Downloader> Collect(const Tags& tags, DownloadLimits limits,
                                        std::optional<WantedFile> (BundleStore::*select)(const BundleRecord&) const);
    std::shared_ptr<AssetLoad> StartLoad(const std::string& location, Base::Type type, AssetLoad::Extent extent,
                                         bool atOnce);

    std::string mName;
    std::shared_ptr<BundleStore> mBundles;
    std::shared_ptr<AssetStore> mAssets;
    bool mWasInitialized = false;
};

}  // namespace Platform::Packages
