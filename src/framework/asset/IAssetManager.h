#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NonTextAny.h"
#include "framework/asset/IAssetHandle.h"
#include "framework/asset/IAssetHelper.h"

namespace Framework::Asset {

/// The one door to loadable content and to the life cycle of its packages. A form without a package name asks
/// `GetPackageName`, and throws when no package holds the asset. Handles belong to the caller. Main thread only.
///
///     auto handle = assets->LoadAssetAsync<Engine::Template>("Table");
///     co_await handle->Task();
class IAssetManager : public virtual Base::Object {
public:
    virtual Asset::PlayMode PlayMode() const = 0;
    /// The module keeps no record of handles, so these two are always nothing and empty.
    std::optional<std::vector<std::shared_ptr<AssetHandle>>> UsingAssetHandle() const { return std::nullopt; }
    std::string AssetHandleInfo() const { return {}; }

    /// `packageHelper` may be null when every caller names its package.
    virtual void Init(std::shared_ptr<IAssetHelper> assetHelper, std::shared_ptr<IPackageHelper> packageHelper,
                      Asset::PlayMode playMode, const std::string& serverUrl) = 0;
    /// Null means no decryption. Like the host URL, it applies to packages that are initialised later.
    void SetDecryptionHelper(Base::Type decryptionHelperType) {
        AssetHelper()->SetDecryptionHelper(decryptionHelperType);
    }
    void SetHostServerUrl(const std::string& serverUrl) { AssetHelper()->SetHostServerUrl(serverUrl); }

    // The life of a package, in its order.

    std::shared_ptr<IInitPackageOperation> InitPackage(const std::string& packageName) {
        return AssetHelper()->InitPackage(packageName);
    }
    std::shared_ptr<IUpdatePackageVersionOperation> UpdatePackageVersion(const std::string& packageName) {
        return AssetHelper()->UpdatePackageVersion(packageName);
    }
    std::shared_ptr<IUpdatePackageManifestOperation> UpdatePackageManifest(const std::string& packageName,
                                                                           const std::string& packageVersion) {
        return AssetHelper()->UpdatePackageManifest(packageName, packageVersion);
    }
    std::shared_ptr<IPackageDownloaderOperation> DownloadPackage(const std::string& packageName) {
        return AssetHelper()->DownloadPackage(std::nullopt, packageName);
    }
    /// Only the files that carry one of the tags.
    std::shared_ptr<IPackageDownloaderOperation> DownloadPackage(const std::vector<std::string>& tags,
                                                                 const std::string& packageName) {
        return AssetHelper()->DownloadPackage(tags, packageName);
    }

    /// Empty when no package holds the asset.
    virtual std::string GetPackageName(const std::string& assetName) = 0;

    // One asset. The synchronous forms return a handle that is done.

    std::shared_ptr<AssetHandle> LoadAssetSync(Base::Type type, const std::string& packageName,
                                               const std::string& assetName) {
        return AssetHelper()->LoadAssetSync(type, packageName, assetName);
    }
    std::shared_ptr<AssetHandle> LoadAssetSync(Base::Type type, const std::string& assetName) {
        return LoadAssetSync(type, PackageOf(assetName), assetName);
    }
    std::shared_ptr<AssetHandle> LoadAssetAsync(Base::Type type, const std::string& packageName,
                                                const std::string& assetName, Base::Any userData = {}) {
        return AssetHelper()->LoadAssetAsync(type, packageName, assetName, std::move(userData));
    }
    std::shared_ptr<AssetHandle> LoadAssetAsync(Base::Type type, const std::string& assetName,
                                                Base::NonTextAny userData = {}) {
        return LoadAssetAsync(type, PackageOf(assetName), assetName, std::move(userData.value));
    }
    std::shared_ptr<AssetHandle> LoadAssetAsync(Base::Type type, const std::string& assetName, std::nullptr_t) {
        return LoadAssetAsync(type, assetName);
    }

    /// Takes what the forms above take after the type.
    template <class T, class... Args>
    std::shared_ptr<IAssetHandle<T>> LoadAssetSync(Args&&... arguments) {
        return IAssetHandle<T>::Create(LoadAssetSync(Base::TypeOf<T>(), std::forward<Args>(arguments)...));
    }
    template <class T, class... Args>
    std::shared_ptr<IAssetHandle<T>> LoadAssetAsync(Args&&... arguments) {
        return IAssetHandle<T>::Create(LoadAssetAsync(Base::TypeOf<T>(), std::forward<Args>(arguments)...));
    }

    // Every sub-object of the asset that has the type, to be read with `GetSubAssetObject` and `GetSubAssetObjects`.

    std::shared_ptr<AssetHandle> LoadSubAssetSync(Base::Type type, const std::string& packageName,
                                                  const std::string& assetName) {
        return AssetHelper()->LoadSubAssetSync(type, packageName, assetName);
    }
    std::shared_ptr<AssetHandle> LoadSubAssetSync(Base::Type type, const std::string& assetName) {
        return LoadSubAssetSync(type, PackageOf(assetName), assetName);
    }
    std::shared_ptr<AssetHandle> LoadSubAssetAsync(Base::Type type, const std::string& packageName,
                                                   const std::string& assetName, Base::Any userData = {}) {
        return AssetHelper()->LoadSubAssetAsync(type, packageName, assetName, std::move(userData));
    }
    std::shared_ptr<AssetHandle> LoadSubAssetAsync(Base::Type type, const std::string& assetName,
                                                   Base::NonTextAny userData = {}) {
        return LoadSubAssetAsync(type, PackageOf(assetName), assetName, std::move(userData.value));
    }
    std::shared_ptr<AssetHandle> LoadSubAssetAsync(Base::Type type, const std::string& assetName, std::nullptr_t) {
        return LoadSubAssetAsync(type, assetName);
    }

    /// Takes what the forms above take after the type.
    template <class T, class... Args>
    std::shared_ptr<IAssetHandle<T>> LoadSubAssetSync(Args&&... arguments) {
        return IAssetHandle<T>::Create(LoadSubAssetSync(Base::TypeOf<T>(), std::forward<Args>(arguments)...));
    }
    template <class T, class... Args>
    std::shared_ptr<IAssetHandle<T>> LoadSubAssetAsync(Args&&... arguments) {
        return IAssetHandle<T>::Create(LoadSubAssetAsync(Base::TypeOf<T>(), std::forward<Args>(arguments)...));
    }

    std::shared_ptr<AssetHandle> LoadSceneAsync(const std::string& packageName, const std::string& assetName,
                                                Scene::LoadSceneMode loadSceneMode, bool suspendLoad,
                                                Base::Any userData = {}) {
        return AssetHelper()->LoadSceneAsync(packageName, assetName, loadSceneMode, suspendLoad, std::move(userData));
    }

    /// Releases the handle, typed or not. Null is ignored.
    void UnLoadAsset(const std::shared_ptr<AssetHandle>& handle) {
        if (handle) handle->Release();
    }
    /// Frees what no handle of that package still uses.
    void UnloadUnusedAssets(const std::string& packageName) { AssetHelper()->UnloadUnusedAssets(packageName); }

protected:
    /// Both throw `FrameworkException` rather than answer with nothing.
    virtual std::shared_ptr<IAssetHelper> AssetHelper() const = 0;
    virtual std::string PackageOf(const std::string& assetName) = 0;
};

}  // namespace Framework::Asset
