/*
 * Implements the asset helper on top of the package system. Init stores the play mode and the
 * server address, and InitPackage then creates each package and sets it up from them. Loads,
 * downloads and updates look the package up by name and throw if it does not exist, so InitPackage
 * has to come first. Package loads are returned as asset handles and package operations as
 * wrappers of the framework's interfaces.
 */
#include "engine_framework/asset/BundleAssetHelper.h"

#include "engine_framework/asset/BundleAssetHandle.h"
#include "engine_framework/asset/BundleAssetOperations.h"
#include "engine_framework/asset/BundleSceneHandle.h"
#include "engine_framework/asset/FileServices.h"
#include "framework/base/FrameworkException.h"
#include "platform/packages/PackageSystem.h"

namespace EngineFramework {
namespace {

using namespace Framework::Asset;
using namespace Platform::Packages;

// Shared by downloads and by the version and manifest requests.
constexpr std::chrono::seconds StallTimeout(60);
constexpr DownloadLimits Limits{.parallelFiles = 10, .retries = 3, .stallTimeout = StallTimeout};

// The switch has no default, so compilers can warn when a new mode is not mapped. A value outside
// the enumeration reaches the throw, which happens when a package is set up and not in Init.
PackageMode ToPackageMode(PlayMode playMode) {
    switch (playMode) {
        case PlayMode::EditorSimulateMode: return PackageMode::Simulate;
        case PlayMode::OfflinePlayMode: return PackageMode::Offline;
        case PlayMode::HostPlayMode: return PackageMode::Host;
        case PlayMode::WebPlayMode: return PackageMode::Web;
    }
    throw Framework::FrameworkException("PlayMode is invalid.");
}

// Used for the operations that start a package or update it. KeepUntilDone is called on the
// finished shared object, before the caller receives it.
template <class Wrapper>
std::shared_ptr<Wrapper> Wrap(std::shared_ptr<PackageOperation> operation) {
    auto wrapper = std::make_shared<Wrapper>(std::move(operation));
    wrapper->KeepUntilDone();
    return wrapper;
}

}  // namespace

// Turns a missing package into an exception, so the callers can use the result without a null
// test.
std::shared_ptr<Package> BundleAssetHelper::RequirePackage(const std::string& packageName) {
    auto package = PackageSystem::Find(packageName);
    if (!package) throw Framework::FrameworkException("ResourcePackage " + packageName + " invalid.");
    return package;
}

// The tags are passed on as they are, including when there are none. The result does not go
// through Wrap, so nothing here keeps it for the caller.
std::shared_ptr<IPackageDownloaderOperation> BundleAssetHelper::CreateDownloader(
    const std::optional<std::vector<std::string>>& tags, const std::string& packageName) {
    return std::make_shared<BundleAssetPackageDownloaderOperation>(
        RequirePackage(packageName)->CreateDownloader(tags, Limits));
}

// Forgets the packages of an earlier run. Mode and address are only stored and take effect with
// the next InitPackage.
void BundleAssetHelper::Init(PlayMode playMode, const std::string& serverUrl) {
    mPackageNames.clear();
    PackageSystem::Initialize();
    mPlayMode = playMode;
    mHostServerUrl = serverUrl;
}

std::shared_ptr<IInitPackageOperation> BundleAssetHelper::InitPackage(const std::string& packageName) {
    auto package = PackageSystem::Find(packageName);
    if (!package) {
        package = PackageSystem::Create(packageName);
        // Recorded only on creation, so a second InitPackage for "Main" initialises the same
        // package again but does not list it twice.
        mPackageNames.push_back(packageName);
    }
    return Wrap<BundleAssetInitPackageOperation>(package->Initialize(MakeSetup()));
}

// Builds a new setup for each package from the current settings, so a change of mode or decryption
// type does not alter setups that were already handed out.
PackageSetup BundleAssetHelper::MakeSetup() const {
    PackageSetup setup{ToPackageMode(mPlayMode)};
    // Simulate mode gets no decryptor even if a type is set. In the other modes each setup
    // receives its own instance.
    if (setup.mode != PackageMode::Simulate && mDecryptionHelperType) {
        setup.decryptor = mDecryptionHelperType.Create().Share<IBundleDecryptor>();
    }
    // Depends on the mode given above. Only such setups consult the built-in file index and need
    // remote addresses.
    if (setup.HasServer()) {
        setup.builtinFiles = std::make_shared<GameQueryServices>();
        // The one configured address fills both parameters.
        setup.remoteFiles = std::make_shared<RemoteServices>(mHostServerUrl, mHostServerUrl);
    }
    return setup;
}

std::shared_ptr<AssetHandle> BundleAssetHelper::LoadAssetSync(Base::Type type, const std::string& packageName,
                                                              const std::string& assetName) {
    // Throws for an unknown package before any handle is taken from the pool.
    auto load = RequirePackage(packageName)->LoadAsset(assetName, type);
    return BundleAssetHandle::CreateAssetHandle(packageName, assetName, std::move(load), nullptr);
}

std::shared_ptr<AssetHandle> BundleAssetHelper::LoadAssetAsync(Base::Type type, const std::string& packageName,
                                                               const std::string& assetName, Base::Any userData) {
    auto load = RequirePackage(packageName)->LoadAssetAsync(assetName, type);
    return BundleAssetHandle::CreateAssetHandle(packageName, assetName, std::move(load), std::move(userData));
}

std::shared_ptr<AssetHandle> BundleAssetHelper::LoadSubAssetSync(Base::Type type, const std::string& packageName,
                                                                 const std::string& assetName) {
    auto load = RequirePackage(packageName)->LoadSubAssets(assetName, type);
    // Uses the factory for sub-objects; with the other one the handle would hide them and offer a
    // main asset instead.
    return BundleAssetHandle::CreateSubAssetHandle(packageName, assetName, std::move(load), nullptr);
}

std::shared_ptr<AssetHandle> BundleAssetHelper::LoadSubAssetAsync(Base::Type type, const std::string& packageName,
                                                                  const std::string& assetName, Base::Any userData) {
    auto load = RequirePackage(packageName)->LoadSubAssetsAsync(assetName, type);
    return BundleAssetHandle::CreateSubAssetHandle(packageName, assetName, std::move(load), std::move(userData));
}

std::shared_ptr<AssetHandle> BundleAssetHelper::LoadSceneAsync(const std::string& packageName,
                                                               const std::string& assetName,
                                                               Framework::Scene::LoadSceneMode loadSceneMode,
                                                               bool suspendLoad, Base::Any userData) {
    // Any mode other than the additive one replaces the current scenes.
    const bool isAdded = loadSceneMode == Framework::Scene::LoadSceneMode::Addtive;
    const auto mode = isAdded ? Engine::SceneMode::Add : Engine::SceneMode::Replace;
    auto load = RequirePackage(packageName)->LoadSceneAsync(assetName, mode, suspendLoad);
    return BundleSceneHandle::CreateAssetHandle(packageName, assetName, std::move(load), std::move(userData));
}

// Covers the packages that InitPackage created. If one of them can no longer be found, the
// exception ends the loop and the rest are skipped.
void BundleAssetHelper::ReleaseUnusedAssets() {
    for (const auto& name : mPackageNames) UnloadUnusedAssets(name);
}

void BundleAssetHelper::UnloadUnusedAssets(const std::string& packageName) {
    RequirePackage(packageName)->UnloadUnusedAssets();
}

void BundleAssetHelper::Destroy() {
    // Clearing the names along with the shutdown keeps a later ReleaseUnusedAssets from asking for
    // packages that are gone.
    mPackageNames.clear();
    PackageSystem::Shutdown();
}

// Asks only for the version. Applying it is a separate step, in which the caller passes a version
// to UpdatePackageManifest.
std::shared_ptr<IUpdatePackageVersionOperation> BundleAssetHelper::UpdatePackageVersion(
    const std::string& packageName) {
    return Wrap<BundleAssetUpdatePackageVersionOperation>(
        RequirePackage(packageName)->RequestVersion(true, StallTimeout));
}

std::shared_ptr<IUpdatePackageManifestOperation> BundleAssetHelper::UpdatePackageManifest(
    const std::string& packageName, const std::string& packageVersion) {
    return Wrap<BundleAssetUpdatePackageManifestOperation>(
        RequirePackage(packageName)->UpdateManifest(packageVersion, true, StallTimeout));
}

}  // namespace EngineFramework
