#include "platform/packages/Package.h"

#include "base/Format.h"
#include "platform/packages/AssetStore.h"
#include "platform/packages/FileNames.h"
#include "platform/packages/ManifestStore.h"
#include "platform/packages/Settings.h"

namespace Platform::Packages {
namespace {

constexpr std::size_t MaxVersionFileSize = 1 << 10;
constexpr std::size_t MaxManifestSize = 64 << 20;

ManifestStore ManifestsOf(const std::string& packageName, const BundleStore& bundles) {
    return {packageName, bundles.CacheFolder(), bundles.BuiltinFolder()};
}

Sources SourcesOf(const std::string& packageName) {
    const auto& all = CurrentSettings().sources;
    const auto found = all.find(packageName);
    if (found == all.end()) {
        throw std::runtime_error(Base::Format("No source folders are set for the package '{0}'.", packageName));
    }
    return Sources(found->second);
}

std::string ReadVersionFile(Base::ByteSpan file) {
    const auto version = Base::Trim(Base::AsText(file));
    RequireSafeName(version, "version");
    return std::string(version);
}

}  // namespace

Package::Package(std::string name)
    : mName(std::move(name)),
      mBundles(std::make_shared<BundleStore>(mName)),
      mAssets(std::make_shared<AssetStore>(Manifest(), mBundles)) {}

const std::string& Package::Version() const {
    return mAssets->Manifest().version;
}

bool Package::Contains(std::string_view location) const {
    return mAssets->Contains(location);
}

std::shared_ptr<PackageOperation> Package::Initialize(PackageSetup setup) {
    if (setup.HasServer() && !setup.remoteFiles) throw std::invalid_argument("This mode needs a remote service.");
    return Run([&] {
        if (!IsAlive()) throw std::logic_error("The package system has shut down.");
        mBundles->SetSetup(setup);
        if (setup.mode == PackageMode::Simulate) {
            mAssets = std::make_shared<AssetStore>(SourcesOf(mName));
        } else {
            AdoptStored();
        }
        return Version();
    });
}

void Package::AdoptStored() {
    const auto manifests = ManifestsOf(mName, *mBundles);
    const bool isFirst = !std::exchange(mWasInitialized, true);
    auto saved = mBundles->Setup().HasServer() ? manifests.Saved() : std::nullopt;
    if (saved && isFirst) manifests.Sweep(*saved);
    Adopt(saved ? std::move(*saved) : manifests.Builtin().value_or(Manifest()));
}

// The same manifest again keeps the assets that are loaded.
void Package::Adopt(Manifest manifest) {
    if (manifest != mAssets->Manifest()) mAssets = std::make_shared<AssetStore>(std::move(manifest), mBundles);
}

std::shared_ptr<PackageOperation> Package::RequestVersion(bool appendTime, std::chrono::milliseconds stallTimeout) {
    if (!mBundles->Setup().HasServer()) return Run([&] { return Version(); });
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return Fetch(VersionFileName(mName), appendTime ? Base::Format("?{0}", ticks) : "",
                 {.maxSize = MaxVersionFileSize, .stallTimeout = stallTimeout, .accept = &ReadVersionFile});
}

std::shared_ptr<PackageOperation> Package::UpdateManifest(const std::string& version, bool save,
                                                          std::chrono::milliseconds stallTimeout) {
    if (!mBundles->Setup().HasServer() || !IsSafeName(version)) {
        return Run([&] {
            if (mBundles->Setup().HasServer()) RequireSafeName(version, "version");
            if (version != Version()) throw std::runtime_error("The package has no server to be updated from.");
            return version;
        });
    }
    const auto accept = [this, version, save](Base::ByteSpan file) {
        const auto manifests = ManifestsOf(mName, *mBundles);
        auto manifest = manifests.Open(file);
        if (manifest.version != version) {
            throw Base::FormatError(
                Base::Format("The manifest is for version {0}, not {1}.", manifest.version, version));
        }
        if (save) manifests.Save(file);
        Adopt(std::move(manifest));
        return version;
    };
    return Fetch(ManifestFileName(mName, version), {},
                 {.maxSize = MaxManifestSize, .stallTimeout = stallTimeout, .accept = {this, accept}});
}

std::shared_ptr<PackageOperation> Package::Run(const Base::Delegate<std::string()>& work) {
    auto operation = std::make_shared<PackageOperation>(mName);
    operation->Run(work);
    return operation;
}

std::shared_ptr<PackageOperation> Package::Fetch(const std::string& fileName, const std::string& query,
                                                 PackageOperation::Request request) {
    const auto& remote = *mBundles->Setup().remoteFiles;
    request.urls = {remote.MainUrl(fileName) + query, remote.FallbackUrl(fileName) + query};
    auto operation = std::make_shared<PackageOperation>(mName);
    operation->Fetch(std::move(request));
    return operation;
}

std::shared_ptr<Downloader> Package::CreateDownloader(const Tags& tags, DownloadLimits limits) {
    return Collect(tags, limits, &BundleStore::ToDownload);
}

std::shared_ptr<Downloader> Package::CreateUnpacker(const Tags& tags, DownloadLimits limits) {
    return Collect(tags, limits, &BundleStore::ToUnpack);
}

std::shared_ptr<Downloader> Package::Collect(const Tags& tags, DownloadLimits limits,
                                             std::optional<WantedFile> (BundleStore::*select)(const BundleRecord&)
                                                 const) {
    const auto& manifest = mAssets->Manifest();
    std::vector<WantedFile> files;
    for (const auto bundle : manifest.BundlesTagged(tags)) {
        if (auto file = (*mBundles.*select)(manifest.bundles[bundle])) files.push_back(std::move(*file));
    }
    return std::make_shared<Downloader>(mName, files, limits);
}

std::shared_ptr<AssetLoad> Package::LoadAsset(const std::string& location, Base::Type type) {
    return StartLoad(location, type, AssetLoad::Extent::First, true);
}

std::shared_ptr<AssetLoad> Package::LoadAssetAsync(const std::string& location, Base::Type type) {
    return StartLoad(location, type, AssetLoad::Extent::First, false);
}

std::shared_ptr<AssetLoad> Package::LoadSubAssets(const std::string& location, Base::Type type) {
    return StartLoad(location, type, AssetLoad::Extent::All, true);
}

std::shared_ptr<AssetLoad> Package::LoadSubAssetsAsync(const std::string& location, Base::Type type) {
    return StartLoad(location, type, AssetLoad::Extent::All, false);
}

std::shared_ptr<AssetLoad> Package::StartLoad(const std::string& location, Base::Type type, AssetLoad::Extent extent,
                                              bool atOnce) {
    auto load = std::make_shared<AssetLoad>(LoadTarget{Base::Lifetime(*this), mName, mAssets, location}, type, extent);
    if (atOnce || !mAssets->FindLoaded(location).empty()) {
        load->RunNow();
    } else {
        load->Start();
    }
    return load;
}

std::shared_ptr<SceneLoad> Package::LoadSceneAsync(const std::string& location, Engine::SceneMode mode, bool suspend) {
    auto load = std::make_shared<SceneLoad>(LoadTarget{Base::Lifetime(*this), mName, mAssets, location}, mode, suspend);
    load->Start();
    return load;
}

void Package::UnloadUnusedAssets() {
    mBundles->UnloadUnused();
}

void Package::Shutdown() {
    EndUse();
    mBundles->Close();
    Adopt({});
}

}  // namespace Platform::Packages
