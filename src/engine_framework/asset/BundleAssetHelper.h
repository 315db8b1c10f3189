/*
 * Declares the asset module's access to packages: setup, loads of assets and scenes, release,
 * updates and downloads. The play mode, host URL and decryption type are kept as state of the
 * object, while `RequirePackage` and `CreateDownloader` are static and work from their arguments
 * without it. Loads hand back an `AssetHandle`; setup, updates and downloads hand back operations
 * to be followed until they complete.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/asset/IAssetHelper.h"

namespace Platform::Packages {
// Declarations are enough here, as `Package` appears inside a `shared_ptr` and `PackageSetup` as a
// return type. A source file that defines or calls `MakeSetup` needs the full type.
class Package;
struct PackageSetup;
}  // namespace Platform::Packages

namespace EngineFramework {

/// The asset module's backend over the package system. An operation on a package that was never initialised throws
/// `FrameworkException`. A project's own helper derives from it.
class BundleAssetHelper : public Framework::Asset::IAssetHelper {
public:
    /// The package of that name, or else the exception that the operations throw.
    static std::shared_ptr<Platform::Packages::Package> RequirePackage(const std::string& packageName);
    /// What `DownloadPackage` gives: ten files at once, three retries of each, and a minute's patience with a stall.
    static std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> CreateDownloader(
        const std::optional<std::vector<std::string>>& tags, const std::string& packageName);

    void Init(Framework::Asset::PlayMode playMode, const std::string& serverUrl) override;
    void SetDecryptionHelper(Base::Type decryptionHelperType) override { mDecryptionHelperType = decryptionHelperType; }
    // Replaces the stored text and does nothing more, so a package that was set up earlier is not
    // told of the change.
    void SetHostServerUrl(const std::string& serverUrl) override { mHostServerUrl = serverUrl; }
    std::shared_ptr<Framework::Asset::IInitPackageOperation> InitPackage(const std::string& packageName) override;

    std::shared_ptr<Framework::Asset::AssetHandle> LoadAssetSync(Base::Type type, const std::string& packageName,
                                                                 const std::string& assetName) override;
    std::shared_ptr<Framework::Asset::AssetHandle> LoadAssetAsync(Base::Type type, const std::string& packageName,
                                                                  const std::string& assetName,
                                                                  Base::Any userData) override;
    std::shared_ptr<Framework::Asset::AssetHandle> LoadSubAssetSync(Base::Type type, const std::string& packageName,
                                                                    const std::string& assetName) override;
    std::shared_ptr<Framework::Asset::AssetHandle> LoadSubAssetAsync(Base::Type type, const std::string& packageName,
                                                                     const std::string& assetName,
                                                                     Base::Any userData) override;
    // Scenes have no synchronous counterpart in this class. A load begun with `suspendLoad` is
    // what `UnSuspend` on the returned handle is for.
    std::shared_ptr<Framework::Asset::AssetHandle> LoadSceneAsync(const std::string& packageName,
                                                                  const std::string& assetName,
                                                                  Framework::Scene::LoadSceneMode loadSceneMode,
                                                                  bool suspendLoad, Base::Any userData) override;

    void ReleaseUnusedAssets() override;
    void UnloadUnusedAssets(const std::string& packageName) override;
    void Destroy() override;

    std::shared_ptr<Framework::Asset::IUpdatePackageVersionOperation> UpdatePackageVersion(
        const std::string& packageName) override;
    // Needs the version as text, which the operation from `UpdatePackageVersion` offers as
    // `PackageVersion()`, so that update comes first when the version is not known yet.
    std::shared_ptr<Framework::Asset::IUpdatePackageManifestOperation> UpdatePackageManifest(
        const std::string& packageName, const std::string& packageVersion) override;
    std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> DownloadPackage(
        const std::optional<std::vector<std::string>>& tags, const std::string& packageName) override {
        return CreateDownloader(tags, packageName);
    }

private:
    // Takes no parameters, so a mode, URL or decryption type can reach the setup from this object
    // only if it was stored before the call.
    Platform::Packages::PackageSetup MakeSetup() const;

    Framework::Asset::PlayMode mPlayMode = Framework::Asset::PlayMode::EditorSimulateMode;
    std::string mHostServerUrl;
    std::vector<std::string> mPackageNames;  // Those that this helper created, in that order.
    // Stays default-constructed unless `SetDecryptionHelper` is called, so code that reads it must
    // allow for that value.
    Base::Type mDecryptionHelperType;
};

}  // namespace EngineFramework
