#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/asset/AssetHandle.h"
#include "framework/asset/PackageOperations.h"
#include "framework/asset/PlayMode.h"
#include "framework/scene/LoadSceneMode.h"

namespace Framework::Asset {

/// The backend of the asset module; `IAssetManager` describes the operations.
class IAssetHelper : public virtual Base::Object {
public:
    virtual void Init(PlayMode playMode, const std::string& serverUrl) = 0;
    virtual void SetDecryptionHelper(Base::Type decryptionHelperType) = 0;
    virtual void SetHostServerUrl(const std::string& serverUrl) = 0;
    virtual std::shared_ptr<IInitPackageOperation> InitPackage(const std::string& packageName) = 0;

    virtual std::shared_ptr<AssetHandle> LoadAssetSync(Base::Type type, const std::string& packageName,
                                                       const std::string& assetName) = 0;
    virtual std::shared_ptr<AssetHandle> LoadAssetAsync(Base::Type type, const std::string& packageName,
                                                        const std::string& assetName, Base::Any userData) = 0;
    virtual std::shared_ptr<AssetHandle> LoadSubAssetSync(Base::Type type, const std::string& packageName,
                                                          const std::string& assetName) = 0;
    virtual std::shared_ptr<AssetHandle> LoadSubAssetAsync(Base::Type type, const std::string& packageName,
                                                           const std::string& assetName, Base::Any userData) = 0;
    virtual std::shared_ptr<AssetHandle> LoadSceneAsync(const std::string& packageName, const std::string& assetName,
                                                        Scene::LoadSceneMode loadSceneMode, bool suspendLoad,
                                                        Base::Any userData) = 0;

    /// In every package.
    virtual void ReleaseUnusedAssets() = 0;
    virtual void UnloadUnusedAssets(const std::string& packageName) = 0;
    virtual void Destroy() = 0;

    virtual std::shared_ptr<IUpdatePackageVersionOperation> UpdatePackageVersion(const std::string& packageName) = 0;
    virtual std::shared_ptr<IUpdatePackageManifestOperation> UpdatePackageManifest(
        const std::string& packageName, const std::string& packageVersion) = 0;
    /// Without `tags`, every file of the package.
    virtual std::shared_ptr<IPackageDownloaderOperation> DownloadPackage(
        const std::optional<std::vector<std::string>>& tags, const std::string& packageName) = 0;
};

/// Finds the package for a caller that names only the asset.
class IPackageHelper : public virtual Base::Object {
public:
    /// Empty when no package holds the asset.
    virtual std::string GetPackageName(const std::string& assetName) = 0;
};

/// Marks a service that decrypts package files. The backend makes one for each package that it initialises.
class IDecryptionHelper : public virtual Base::Object {};

}  // namespace Framework::Asset
